/*
 * Turns the command line into one HostOptions, or into an error text and no options.
 * parseHostOptions walks the arguments once: its two lambdas fetch an option's value and move the
 * walk past it, and the helpers above it check numbers, sizes and frame lists. The first bad
 * argument ends the parse, so half-filled options never reach the caller. After the walk the given
 * paths are made absolute, while those left empty stay empty.
 */
#include "HostOptions.hpp"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

// Takes whole decimal numbers from 1 to 100000000 and leaves `out` alone on failure.
bool parsePositive(const std::string& text, int& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12a" leaves `end` on the "a" and is
    // refused. A number too large for a long comes back as the largest long and fails the upper
    // bound, which also keeps the cast to int in range.
    if (*end != '\0' || value <= 0 || value > 100000000) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool parseSize(const std::string& text, int& width, int& height) {
    // The split is at the first x: "1080x1920" gives 1080 and 1920, while "10x20x30" leaves
    // "20x30" for the height, which fails. A missing side is an empty string and fails too.
    const auto x = text.find('x');
    return x != std::string::npos && parsePositive(text.substr(0, x), width) &&
           parsePositive(text.substr(x + 1), height);
}

// Adds to `frames` without clearing it, so a second --screenshot-at joins the first; the set drops
// repeats.
bool parseFrameList(const std::string& text, std::set<int>& frames) {
    std::stringstream parts(text);
    std::string part;
    bool any = false;
    // An empty part, as in "10,,20", fails as a number, but a comma at the very end makes no
    // further part and passes.
    while (std::getline(parts, part, ',')) {
        int frame = 0;
        if (!parsePositive(part, frame)) {
            return false;
        }
        frames.insert(frame);
        any = true;
    }
    // An empty text yields no part at all and is refused here.
    return any;
}

// Folders are fixed against the working folder at start-up, so nothing later resolves them
// anywhere else (the content search paths, a changed working folder).
void makeFoldersAbsolute(HostOptions& options) {
    for (std::string* folder : {&options.outDir, &options.dataDir, &options.picturesDir, &options.logFile,
                                &options.contentDir, &options.frameTimesFile, &options.recordFile}) {
        std::error_code error;
        // The working folder goes in front of a relative path: "shots" started from /work becomes
        // /work/shots, whether it exists or not. The error_code form reports trouble without
        // throwing.
        const std::filesystem::path absolute = std::filesystem::absolute(*folder, error);
        // An empty path means the option was not given, and GameSession and HeadlessRunner test
        // for that to choose their defaults, so it must not turn into the working folder. On an
        // error the path stays as typed.
        if (!folder->empty() && !error) {
            *folder = absolute.string();
        }
    }
}

} // namespace

// `error` must come in empty, because the messages about a bad value are set only where none is
// there yet. When an option is given twice the later value replaces the earlier one, apart from
// the frame list, which grows.
std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error) {
    HostOptions options;
    // Leaves out the program's own name, so argc has to be at least 1.
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Fetches the argument after the option and steps `i` onto it, so that the loop's own step
        // goes on to the next option: with "--frames 90" first, `i` goes from 0 to 1 here and to 2
        // in the loop. The argument is taken whatever it looks like.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // A positive number after the option; `reason` is the error when it is not there.
        auto positive = [&](int& out, const char* reason) {
            std::string text;
            // A missing value has already set its own message, such as "--frames needs a value",
            // and the next line keeps it; a value that is no positive number leaves `error` empty
            // and gets `reason`.
            if (!value(text) || !parsePositive(text, out)) {
                error = error.empty() ? reason : error;
                return false;
            }
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            // The walk goes on, so a bad option after --help is still an error.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--draw-every-frame") {
            options.drawEveryFrame = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--autoplay=minigames") {
            // Switches on the robot as well, so --autoplay need not be given beside it.
            options.autoplay = true;
            options.autoplayMiniGames = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--record") {
            if (!value(options.recordFile))
                return std::nullopt;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--size") {
            if (!value(text) || !parseSize(text, options.width, options.height)) {
                error = error.empty() ? "--size takes WIDTHxHEIGHT in pixels, e.g. 1080x1920" : error;
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            // Zero is refused, which leaves 0 free to mean "not given": HeadlessRunner swaps it
            // for a frame count of its own.
            if (!positive(options.frames, "--frames takes a positive number"))
                return std::nullopt;
        } else if (arg == "--screenshot-at") {
            if (!value(text) || !parseFrameList(text, options.screenshotFrames)) {
                error = error.empty() ? "--screenshot-at takes frame numbers separated by commas" : error;
                return std::nullopt;
            }
        } else if (arg == "--screenshot-every") {
            if (!positive(options.screenshotEvery, "--screenshot-every takes a positive number of frames"))
                return std::nullopt;
        } else if (arg == "--monkey") {
            if (!positive(options.monkeyEvents, "--monkey takes a positive number of events"))
                return std::nullopt;
        } else if (arg == "--monkey-from") {
            if (!positive(options.monkeyFrom, "--monkey-from takes a positive frame number"))
                return std::nullopt;
        } else if (arg == "--seed") {
            if (!positive(options.seed, "--seed takes a positive number"))
                return std::nullopt;
        } else if (arg == "--repeat") {
            if (!positive(options.repeat, "--repeat takes a positive number of plays"))
                return std::nullopt;
        } else if (arg == "--out") {
            if (!value(options.outDir))
                return std::nullopt;
        } else if (arg == "--input") {
            if (!value(options.inputFile))
                return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir))
                return std::nullopt;
        } else if (arg == "--pictures-dir") {
            if (!value(options.picturesDir))
                return std::nullopt;
        } else if (arg == "--log") {
            if (!value(options.logFile))
                return std::nullopt;
        } else if (arg == "--content") {
            if (!value(options.contentDir))
                return std::nullopt;
        } else if (arg == "--frame-times") {
            if (!value(options.frameTimesFile))
                return std::nullopt;
        } else {
            // Arguments without a leading dash land here too, as there are no positional ones.
            error = "unknown option " + arg + " (see --help)";
            return std::nullopt;
        }
    }
    // Left until the walk is over, so one pass covers the paths in whatever order they were given.
    makeFoldersAbsolute(options);
    return options;
}

// Nothing ties this text to the parser: a new or renamed option has to be changed in both, and the
// defaults quoted, such as 600 frames and bramblo-frames, have to follow HeadlessRunner's
// constants. The raw string is returned exactly as laid out, line breaks included.
std::string hostUsage() {
    return R"(Usage: bramblo [options]

Plays Bramblo in a window; without a display (or with --headless) it runs headless and writes
pictures of what it shows.

Window and headless:
  --size WxH            emulate a screen of W x H pixels (e.g. 768x1024, 1080x1920, 1440x2960)
  --input FILE          replay an input script (see below)
  --data-dir DIR        where settings and log.txt go (a new empty folder is a fresh install)
  --pictures-dir DIR    where saved photos go
  --log FILE            also write the log to FILE
  --content DIR         the content tree to play (default: the one built with the program)
  --autoplay            the robot plays from launch by touches, keys and tilts, one picture per
                        step and DIR/storyboard.png; exits non-zero when a step stalls
  --autoplay=minigames  the same, and at the first cooking step the robot opens each mini-game
                        from the menu overlay, loses it, retries, wins it and comes back
  --seed N              seeds the robot's choices and the monkey's events (default 1); the same
                        seed, the same play
  --record FILE         write every input event as an input script, for --input
  --strict              list the content asked for and not found, and exit non-zero if any
                        (always on with --autoplay)
  --stats               show draw calls, quads and the measured update and draw times (main-thread
                        CPU) in the lower-left corner
  --frame-times FILE    write one line per frame: frame, scene, update ms, draw ms, draw calls,
                        quads, textures bound, live nodes (tab-separated, after a header line)
Headless only:
  --headless            run without a window, at a fixed 1/60 s per frame
  --frames N            stop after N frames (default 600; with --autoplay, when the robot stops)
  --out DIR             where pictures go (created if missing; default bramblo-frames)
  --screenshot-at N[,M...]  write DIR/frame-NNNNNN.png after drawing those frames
  --screenshot-every K  write a picture after every K-th frame
  --draw-every-frame    draw the screen on every frame (by default only the frames pictured)
  --monkey N            send N random events (taps, drags, back keys, tilts, shakes) in bursts;
                        the run lasts until they are sent, and a game left by a back key restarts;
                        with --autoplay, a burst storms the start of each step (the N events
                        shared out over the steps) before the robot goes on
  --monkey-from F       without --autoplay, the monkey starts on frame F (default 1), e.g. once
                        --input has taken the game to a step
  --repeat N            play the input script N times in one process, --frames frames each (with
                        --autoplay, the robot's play from a new launch each time), printing live
                        objects, textures and resident memory after each play

Controls in the window:
  mouse                 the finger (press, drag, release)
  Escape, Backspace     the back key
  Left / Right arrows   tilt the device while held (accelerometer x = -1 / +1)
  Space                 shake the device
  F11                   full screen on and off
  minimising            sends the game to the background; restoring brings it back

Input script: one event per line, '#' starts a comment, frames count from 1, points are design
points with the origin at the lower left:
  F down X Y | F move X Y | F up X Y   the finger
  F back                               the back key
  F accel X Y Z                        one accelerometer reading (in g)
  F shot NAME                          write DIR/NAME.png after drawing frame F
)";
}
