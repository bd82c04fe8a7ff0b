#include "engine/ui/TextLayout.h"

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

/// Lines of one paragraph (no newline inside), offsets relative to the whole text.
class ParagraphBreaker {
  public:
    ParagraphBreaker(std::string_view text, std::size_t begin, std::size_t end, float maxWidth,
                     const MeasureText& measure, bool anywhere, std::vector<TextLine>& out)
        : text_(text), end_(end), maxWidth_(maxWidth), measure_(measure), anywhere_(anywhere), out_(out) {
        lineBegin_ = begin;
    }

    void run() {
        if (maxWidth_ <= 0) {
            push(lineBegin_, end_);
            return;
        }
        std::size_t at = lineBegin_;
        std::size_t lastFit = lineBegin_;  // end of the longest run of whole words that fits
        bool anyWord = false;
        while (at < end_) {
            // The next word and the spaces before it.
            std::size_t wordStart = at;
            while (wordStart < end_ && text_[wordStart] == ' ') {
                ++wordStart;
            }
            std::size_t wordEnd = wordStart;
            while (wordEnd < end_ && text_[wordEnd] != ' ') {
                wordEnd += utf8::sequenceLength(text_, wordEnd);
            }
            if (wordStart == wordEnd) {
                break;  // only spaces remain
            }
            if (anywhere_) {
                placeByCharacters(wordStart, wordEnd, anyWord);
                anyWord = true;
                lastFit = wordEnd;
                at = wordEnd;
                continue;
            }
            if (width(lineBegin_, wordEnd) <= maxWidth_) {
                lastFit = wordEnd;
                anyWord = true;
                at = wordEnd;
                continue;
            }
            if (anyWord) {
                push(lineBegin_, lastFit);
                lineBegin_ = wordStart;
                anyWord = false;
                at = wordStart;
                continue;
            }
            // A word that is wider than a line on its own.
            placeByCharacters(wordStart, wordEnd, false);
            anyWord = true;
            lastFit = wordEnd;
            at = wordEnd;
        }
        push(lineBegin_, anyWord ? lastFit : lineBegin_);
    }

  private:
    float width(std::size_t from, std::size_t to) const { return measure_(text_.substr(from, to - from)); }

    /// Adds the characters of [from, to) to the current line, starting new lines as each fills.
    void placeByCharacters(std::size_t from, std::size_t to, bool lineHasText) {
        std::size_t at = from;
        while (at < to) {
            std::size_t next = at + utf8::sequenceLength(text_, at);
            if (width(lineBegin_, next) > maxWidth_ && (lineHasText || at > lineStartOfWord(from))) {
                push(lineBegin_, at);
                lineBegin_ = at;
                // A space that the line ended on is not carried into the next line.
                lineHasText = false;
                continue;
            }
            lineHasText = true;
            at = next;
        }
    }

    std::size_t lineStartOfWord(std::size_t wordStart) const {
        return lineBegin_ > wordStart ? lineBegin_ : wordStart;
    }

    void push(std::size_t from, std::size_t to) {
        while (to > from && text_[to - 1] == ' ') {
            --to;
        }
        out_.push_back({from, to, width(from, to)});
    }

    std::string_view text_;
    std::size_t end_;
    float maxWidth_;
    const MeasureText& measure_;
    bool anywhere_;
    std::vector<TextLine>& out_;
    std::size_t lineBegin_ = 0;
};

}  // namespace

std::vector<TextLine> breakLines(std::string_view text, float maxWidth, const MeasureText& measure,
                                 bool breakInsideWords) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t nl = text.find('\n', begin);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        ParagraphBreaker(text, begin, end, maxWidth, measure, breakInsideWords, lines).run();
        if (nl == std::string_view::npos) {
            break;
        }
        begin = nl + 1;
    }
    return lines;
}

}  // namespace engine
