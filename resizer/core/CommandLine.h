#pragma once

#include <QStringList>

#include <cstdio>

namespace resizer {

// `Resizo --scale PERCENT [--format bmp|jpg|png] [--quality N] [--out DIR]
// FILE...`: converts without a window through the same naming, scaling and
// writing as the batch window. PERCENT is read as the scale box reads it and
// must pass the same start rule. Targets are bitmaps beside their sources
// unless --format and --out say otherwise; two sources that would write the
// same target are both kept, the later one numbered, with a line on `err`.
//
// One line "SOURCE << TARGET" per converted file on `out`; one line per
// failed file on `err`, naming it and why, and the other files still
// convert. Returns 0 when all converted, 1 when any failed, 2 for bad usage
// or a refused scale.
class CommandLine {
public:
    static constexpr int kAllConverted = 0;
    static constexpr int kSomeFailed = 1;
    static constexpr int kBadUsage = 2;

    enum class Mode {
        Window, // no arguments, or only the windowing system's own options
        Convert, // --scale, --format, --quality or --out first
        Usage, // anything else (--help included): print usage, exit 2
    };
    // What the arguments (program name first) ask for; decided before any
    // application object exists, so the last two need no display.
    static Mode modeFor(int argc, char **argv);

    static void printUsage(std::FILE *err);

    // The arguments as common::fileNameFromBytes gives them, so any file
    // name opens. The image library's own warnings stay off `err` while this
    // runs: one line per failed file is all a script should have to read.
    static int run(const QStringList &arguments, std::FILE *out, std::FILE *err);
    static int run(int argc, char **argv, std::FILE *out, std::FILE *err);
};

} // namespace resizer
