#pragma once

// The shared sprite-benchmark scene without any renderer: options, the random source, the
// procedural atlas and the motion of each sprite, so that every program draws the same frames.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

constexpr int kAtlasSide = 1024;
constexpr int kCellSide = 64;
constexpr int kCellsPerRow = kAtlasSide / kCellSide;
constexpr int kCellCount = kCellsPerRow * kCellsPerRow;
constexpr int kWarmUpFrames = 5;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr std::uint8_t kClearColor[4] = {26, 26, 38, 255};

struct Options {
    int count = 0;
    int frames = 0;
    int width = 640;
    int height = 960;
    // Quad edge in pixels at scale 1 (BENCH_QUAD).
    int quad = 64;
    // Where to write the last frame (BENCH_DUMP), or "".
    std::string dumpPath;
};

// `program N F [WxH]` plus the environment; false on bad arguments.
bool parseOptions(int argc, char** argv, Options& options);

// One sprite's state in screen pixels (y down) and degrees clockwise.
struct Motion {
    float x, y, vx, vy, angle, omega, phase;
    float scale;
};

// The sprites in index order, drawn from the shared random source.
std::vector<Motion> createMotions(const Options& options);
// One fixed step of frame number `frame` (counted from 0).
void advance(std::vector<Motion>& motions, const Options& options, int frame);

// RGBA texels of the 16 x 16-cell atlas, straight alpha, row 0 at the top.
std::vector<std::uint8_t> atlasTexels();

// Writes top-down RGBA pixels as a binary PPM (alpha dropped); false when it cannot.
bool writePpm(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace bench
