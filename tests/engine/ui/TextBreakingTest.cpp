/*
 * Checks the text helpers that need no screen: counting, cutting and cleaning UTF-8 strings, and
 * breaking text into lines. The line tests pass in a measuring function that gives each character
 * 10 units, so the expected breaks can be worked out by hand. linesOf turns the ranges returned by
 * breakLines back into strings for comparison.
 */
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(Utf8, CountsCutsAndDeletesWholeCharacters) {
    struct Case {
        std::string text;
        std::size_t length;
        std::string withoutLast;
        std::string firstTwo;
    };
    const std::vector<Case> cases = {
        {"", 0, "", ""},
        {"abc", 3, "ab", "ab"},
        {"caf\xC3\xA9", 4, "caf", "ca"},                                    // é: two bytes
        {"\xC3\xA9t\xC3\xA9", 3, "\xC3\xA9t", "\xC3\xA9t"},                 // été
        {"a\xE2\x82\xAC", 2, "a", "a\xE2\x82\xAC"},                         // a€: three bytes
        {"\xF0\x9F\x98\x80!", 2, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80!"},  // an emoji: four bytes
        {"ab\xC3", 3, "ab", "ab"},                                          // a broken tail counts as one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::length(c.text), c.length) << c.text;
        std::string t = c.text;
        // popBack changes its argument, so it works on a copy and c.text stays whole for the
        // prefix check. On empty text it must leave the text empty.
        utf8::popBack(t);
        EXPECT_EQ(t, c.withoutLast) << c.text;
        EXPECT_EQ(utf8::prefix(c.text, 2), c.firstTwo) << c.text;
    }
}

TEST(Utf8, SanitizeDropsBrokenSequencesAndControlCharacters) {
    // The tab turns into a space while \x01 vanishes. The literal is split because c is a hex
    // digit and would join the escape.
    EXPECT_EQ(utf8::sanitize("a\tb\x01"
                             "c",
                             false),
              "a bc");
    // The flag decides whether line breaks are kept; without it they are dropped and no space
    // takes their place.
    EXPECT_EQ(utf8::sanitize("one\ntwo", false), "onetwo");
    EXPECT_EQ(utf8::sanitize("one\ntwo", true), "one\ntwo");
    EXPECT_EQ(utf8::sanitize("x\xC3(y", false), "x(y");      // a lead byte without its follower
    EXPECT_EQ(utf8::sanitize("\xC0\xAF", false), "");        // an overlong slash
    EXPECT_EQ(utf8::sanitize("\xED\xA0\x80z", false), "z");  // a surrogate
    EXPECT_EQ(utf8::sanitize("Zo\xC3\xAB \xF0\x9F\x98\x80", false), "Zo\xC3\xAB \xF0\x9F\x98\x80");
}

namespace {

/// Every character is 10 units wide.
float mono(std::string_view s) {
    // Counts characters, not bytes: "\xC3\xA9t\xC3\xA9" has five bytes but is 30 units wide.
    return 10.0f * static_cast<float>(utf8::length(s));
}

std::vector<std::string> linesOf(std::string_view text, float width, bool anywhere = false) {
    std::vector<std::string> out;
    for (const auto& l : breakLines(text, width, mono, anywhere)) {
        // begin and end are byte offsets into the text, with end just past the line, so multi-byte
        // characters come out whole.
        out.emplace_back(text.substr(l.begin, l.end - l.begin));
    }
    return out;
}

}  // namespace

TEST(TextLayout, BreaksAtSpacesSplitsLongWordsAndKeepsNewlines) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        float width;
        bool anywhere;
        Lines lines;
    };
    // A width of 0 means no limit, so only newlines break the text. At 75 units "one two" takes 70
    // and the next word no longer fits. At 60 the long word is cut after six characters, and its
    // rest, "ghij x", fills the second line exactly.
    const std::vector<Case> cases = {
        {"one two three", 0, false, {"one two three"}},
        {"one two three", 70, false, {"one two", "three"}},
        {"one two three", 75, false, {"one two", "three"}},
        {"one   two", 40, false, {"one", "two"}},           // the spaces at the break go
        {"abcdefghij x", 60, false, {"abcdef", "ghij x"}},  // a word wider than a line
        {"first\nsecond line", 0, false, {"first", "second line"}},
        {"a\n\nb", 100, false, {"a", "", "b"}},
        {"hello world", 70, true, {"hello w", "orld"}},  // anywhere: fill each line
        {"\xC3\xA9t\xC3\xA9s \xC3\xA9t\xC3\xA9s", 40, false, {"\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9s"}},
        {"x", 5, false, {"x"}},  // one character always goes somewhere
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linesOf(c.text, c.width, c.anywhere), c.lines) << c.text << " in " << c.width;
    }
    auto widths = breakLines("one two three", 70, mono);
    ASSERT_EQ(widths.size(), 2u);
    // The space at the break is not measured: "one two" is 7 * 10 and "three" 5 * 10.
    EXPECT_EQ(widths[0].width, 70);
    EXPECT_EQ(widths[1].width, 50);
}
