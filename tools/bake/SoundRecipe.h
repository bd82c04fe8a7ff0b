#pragma once
// A sound recipe: lines that each add a piece of sound, played one after another, and a few that
// shape the whole. Pieces are made by flite (speech) and sox (synthesis, files, effects).
//
//   speak TEXT...            the words, spoken (voice=slt stretch=1.0 may stand among them)
//   synth ARGS...            sox's synth effect and any effects after it: synth 0.3 sine 880 fade 0 0.3 0.1
//   file PATH [EFFECTS...]   a sound file under assets/, through sox's effects
//   silence SECONDS
//   with STEP                lays the step over the piece before it instead of after it
//   effects EFFECTS...       sox's effects on everything so far
//   loop SECONDS             fades the end into the start, so that the sound repeats without a seam
//   loudness DB              the mean (RMS) level to reach, -20 by default
//   peak DB                  the highest peak allowed, -1 by default: loudness gives way to it
//   bitrate KBPS             the mp3's bit rate, 96 by default
//
// Or, for full control, every line is a command line of flite, sox or lame, run without a shell:
// $out is the file the line writes, $in the one the line before wrote; the last line's file is the
// sound (encoded by lame if the last line is not lame's). sox runs in its repeatable mode.

#include "bake/BakeError.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct SoundStep {
    enum class Kind { Speak, Synth, File, Silence, Effects, Loop, Command };
    Kind kind = Kind::Speak;
    bool layered = false;            ///< "with": mixed into the piece before
    std::vector<std::string> words;  ///< what follows the step's name; a command's whole line
    std::string voice = "slt";
    double stretch = 1;
    double seconds = 0;
    Origin origin;
};

struct SoundRecipe {
    std::vector<SoundStep> steps;
    bool commands = false;  ///< the steps are command lines
    double loudness = -20;
    double peak = -1;
    int bitrate = 96;

    /// Reads expanded recipe text standing at `origin` (line 1 of the file). Throws BakeError.
    static SoundRecipe parse(std::string_view text, const Origin& origin);
};

}  // namespace bake
