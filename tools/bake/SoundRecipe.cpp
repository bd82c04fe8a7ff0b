/*
 * Reads recipe text line by line into steps and settings. Each line is split into words, loses a
 * leading "with", and becomes a command line, a setting for the whole sound or a step. What a line
 * may be depends on the steps and the commands flag that earlier lines left, so the order of the
 * checks matters. Faults are raised as std::invalid_argument and turned into a BakeError with the
 * line's number in one place. SoundJob relies on these checks when it takes a step's first word or
 * the piece before it.
 */
#include "bake/SoundRecipe.h"

#include "bake/Manifest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bake {

namespace {

// The whole text has to be a finite number: "0.3s", "+1" and "inf" are all refused. from_chars
// ignores the locale, so the decimal sign is always a point. The second argument only names the
// culprit in the message.
double number(const std::string& text, const char* what) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw std::invalid_argument(std::string(what) + " wants a number, not \"" + text + "\"");
    }
    return value;
}

// Extra words are an error rather than ignored, so "silence 1 2" does not pass as one second.
double single(const std::vector<std::string>& words, const char* what) {
    if (words.size() != 1) {
        throw std::invalid_argument(std::string(what) + " takes one number");
    }
    return number(words[0], what);
}

}  // namespace

SoundRecipe SoundRecipe::parse(std::string_view text, const Origin& origin) {
    SoundRecipe recipe;
    int line = origin.line > 0 ? origin.line - 1 : 0;
    for (const std::string_view raw : splitLines(text)) {
        // Counted before blank lines are skipped, so that the numbers in messages match the text.
        const Origin here{origin.file, ++line};
        try {
            auto words = splitWords(raw);
            if (words.empty()) {
                continue;
            }
            SoundStep step{.origin = here};
            if (words[0] == "with") {
                step.layered = true;
                // With the word "with" gone, the rest is read like any other step and only the
                // layered flag remembers it.
                words.erase(words.begin());
                if (words.empty()) {
                    throw std::invalid_argument("with takes a step: with synth ...");
                }
            }
            const std::string name = words[0];
            const bool command = name == "flite" || name == "sox" || name == "lame";
            // The first step settles which kind of recipe this is. Until then the flag still has
            // its default, so the comparison is left out. A sox line after a speak line compares
            // true with false and is refused.
            if (!recipe.steps.empty() && command != recipe.commands) {
                throw std::invalid_argument(
                    "a recipe is either command lines (flite, sox, lame) or steps (speak, synth, file, ...), "
                    "not both");
            }
            if (command) {
                if (step.layered) {
                    throw std::invalid_argument("with takes a step, not a command line");
                }
                // Looks for a whole word, just as runCommands replaces whole words; "$out" inside
                // a longer word does not count.
                const auto has = [&](const char* word) {
                    return std::find(words.begin(), words.end(), word) != words.end();
                };
                if (!has("$out")) {
                    throw std::invalid_argument("a command line writes its sound to $out");
                }
                if (has("$in") && recipe.steps.empty()) {
                    throw std::invalid_argument(
                        "$in is what the line before wrote, and the first line has none");
                }
                step.kind = SoundStep::Kind::Command;
                // Keeps the whole line, program name included, because runCommands takes the
                // program from the first word.
                step.words = std::move(words);
                recipe.commands = true;
                recipe.steps.push_back(std::move(step));
                continue;
            }
            // Unlike a command line, a step drops its name here, so its words are arguments alone.
            step.words.assign(words.begin() + 1, words.end());
            if (name == "loudness" || name == "peak" || name == "bitrate") {
                if (recipe.commands) {
                    throw std::invalid_argument(name +
                                                " is for step recipes; command lines level their own sound");
                }
                if (step.layered) {
                    throw std::invalid_argument("with takes a step that makes sound");
                }
                // Settings are not added to the steps. They hold for the whole sound wherever they
                // stand, a later line replaces an earlier one, and a recipe of settings alone
                // still ends as one that makes no sound.
                const double value = single(step.words, name.c_str());
                if (name == "loudness") {
                    recipe.loudness = value;
                } else if (name == "peak") {
                    recipe.peak = value;
                } else {
                    recipe.bitrate = static_cast<int>(value);
                    if (recipe.bitrate < 32 || recipe.bitrate > 320) {
                        throw std::invalid_argument("bitrate runs from 32 to 320");
                    }
                }
                continue;
            }
            if (name == "speak") {
                step.kind = SoundStep::Kind::Speak;
                std::vector<std::string> said;
                for (const auto& word : step.words) {
                    // The options may stand anywhere among the words and are not spoken: "speak
                    // hello voice=slt stretch=1.5 there" says "hello there" at a stretch of 1.5.
                    // The 6 and 8 below are the lengths of the two prefixes.
                    if (word.starts_with("voice=")) {
                        step.voice = word.substr(6);
                    } else if (word.starts_with("stretch=")) {
                        step.stretch = number(word.substr(8), "stretch=");
                    } else {
                        said.push_back(word);
                    }
                }
                if (said.empty()) {
                    throw std::invalid_argument("speak needs words");
                }
                step.words = said;
            } else if (name == "synth") {
                step.kind = SoundStep::Kind::Synth;
                if (step.words.empty()) {
                    throw std::invalid_argument("synth needs sox's synth arguments, e.g. synth 0.3 sine 880");
                }
            } else if (name == "file") {
                step.kind = SoundStep::Kind::File;
                // The path is checked here because SoundJob joins it to the root of the sources;
                // words after it are left for sox to judge.
                if (step.words.empty() || !isTidyRelativePath(step.words[0])) {
                    throw std::invalid_argument("file takes a path under assets/");
                }
            } else if (name == "silence") {
                step.kind = SoundStep::Kind::Silence;
                step.seconds = single(step.words, "silence");
                if (step.seconds <= 0) {
                    throw std::invalid_argument("silence must last");
                }
            } else if (name == "effects" || name == "loop") {
                // Effects and loop rework everything so far, so there is no single piece to lay
                // them over.
                if (step.layered) {
                    throw std::invalid_argument("with takes a step that makes sound");
                }
                step.kind = name == "loop" ? SoundStep::Kind::Loop : SoundStep::Kind::Effects;
                if (step.kind == SoundStep::Kind::Loop) {
                    step.seconds = single(step.words, "loop");
                    if (step.seconds <= 0) {
                        throw std::invalid_argument("loop's fade must last");
                    }
                } else if (step.words.empty()) {
                    throw std::invalid_argument("effects needs sox effects, e.g. effects reverb 30");
                }
            } else {
                throw std::invalid_argument("unknown step \"" + name +
                                            "\": steps are speak, synth, file, silence, with, effects, loop, "
                                            "loudness, peak and bitrate");
            }
            // Layering mixes into the last piece, so the list must hold one by now. As effects and
            // loop cannot come first, any step before this one means there is a piece.
            if (step.layered && recipe.steps.empty()) {
                throw std::invalid_argument("with needs a piece before it");
            }
            // True as long as no earlier step has made sound; it keeps SoundJob from joining an
            // empty list of pieces.
            const bool first =
                recipe.steps.empty() ||
                std::all_of(recipe.steps.begin(), recipe.steps.end(), [](const SoundStep& s) {
                    return s.kind == SoundStep::Kind::Effects || s.kind == SoundStep::Kind::Loop;
                });
            if ((step.kind == SoundStep::Kind::Effects || step.kind == SoundStep::Kind::Loop) && first) {
                throw std::invalid_argument(name + " needs sound before it");
            }
            recipe.steps.push_back(std::move(step));
        } catch (const std::invalid_argument& fault) {
            // The only place where a line's fault gets its file and line number, so helpers need
            // not know them.
            throw BakeError(here, fault.what());
        }
    }
    if (recipe.steps.empty()) {
        throw BakeError(origin, "the recipe makes no sound");
    }
    return recipe;
}

}  // namespace bake
