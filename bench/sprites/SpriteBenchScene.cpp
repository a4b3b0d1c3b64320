/*
 * Turns the command line and environment into Options and builds the scene from them.
 * createMotions places the sprites, advance then moves them in place, and atlasTexels paints the
 * cells they show. No state is kept here between calls: the motion lives in the caller's vector,
 * so the frames have to be advanced in order, from 0.
 */
#include "SpriteBenchScene.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

constexpr float kMaxSpeed = 120.0f;
constexpr float kMaxSpin = 180.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kTwoPi = 6.2831853f;

// The 32-bit generator every renderer of the comparison shares.
class Lcg {
public:
    float next() {
        // The unsigned product wraps at 32 bits, which the generator relies on. The upper 24 bits
        // fit a float exactly, so the result is at least 0 and always below 1.
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>(_state >> 8) / 16777216.0f;
    }

private:
    std::uint32_t _state = 12345u;
};

std::uint8_t clampByte(float value) {
    // Clamped before the cast, because converting a float outside the byte's range is undefined.
    return static_cast<std::uint8_t>(value < 0.0f ? 0.0f : (value > 255.0f ? 255.0f : value));
}

// Reflects the overshoot: at limit 640, position 641 becomes 639 and the velocity turns round. One
// reflection is enough, as a sprite moves at most 2 pixels a step.
void bounce(float& position, float& velocity, float limit) {
    if (position < 0.0f) {
        position = -position;
        velocity = -velocity;
    } else if (position > limit) {
        position = 2.0f * limit - position;
        velocity = -velocity;
    }
}

void writeCell(std::vector<std::uint8_t>& texels, int cx, int cy) {
    // Multiplying the cell's index by a large odd number scatters neighbouring cells to different
    // colours, each channel between 80 and 255.
    const std::uint32_t h = static_cast<std::uint32_t>(cy * kCellsPerRow + cx) * 2654435761u;
    const float r = static_cast<float>(80 + ((h >> 8) % 176));
    const float g = static_cast<float>(80 + ((h >> 16) % 176));
    const float b = static_cast<float>(80 + ((h >> 24) % 176));
    for (int y = 0; y < kCellSide; ++y) {
        for (int x = 0; x < kCellSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 32.0f;
            const float dy = static_cast<float>(y) + 0.5f - 32.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            float a = 28.0f - d;
            // Alpha falls from full at distance 27 to zero at 29, with one half at 28.
            a = a < -1.0f ? 0.0f : (a > 1.0f ? 1.0f : (a + 1.0f) / 2.0f);
            float k = (d > 22.0f && d < 25.0f) ? 0.45f : 1.0f;
            // A bright bar from the centre upwards makes the rotation of a round shape visible. It
            // is set after the dark ring and so replaces it where they cross.
            if (std::fabs(dx) < 3.0f && dy < 0.0f) {
                k = 1.35f;
            }
            const std::size_t row = static_cast<std::size_t>(cy * kCellSide + y);
            std::uint8_t* texel =
                &texels[(row * kAtlasSide + static_cast<std::size_t>(cx * kCellSide + x)) * 4];
            texel[0] = clampByte(r * k);
            texel[1] = clampByte(g * k);
            texel[2] = clampByte(b * k);
            texel[3] = clampByte(230.0f * a);
        }
    }
}

} // namespace

bool parseOptions(int argc, char** argv, Options& options) {
    if (argc < 3) {
        return false;
    }
    // atoi gives 0 for text that is not a number, and the final check rejects it.
    options.count = std::atoi(argv[1]);
    options.frames = std::atoi(argv[2]);
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &options.width, &options.height) != 2) {
        return false;
    }
    if (const char* quad = std::getenv("BENCH_QUAD")) {
        options.quad = std::atoi(quad);
    }
    if (const char* dump = std::getenv("BENCH_DUMP")) {
        options.dumpPath = dump;
    }
    return options.count > 0 && options.frames > 0 && options.width > 0 && options.height > 0 &&
           options.quad > 0;
}

std::vector<Motion> createMotions(const Options& options) {
    const float width = static_cast<float>(options.width);
    const float height = static_cast<float>(options.height);
    Lcg random;
    std::vector<Motion> motions(static_cast<std::size_t>(options.count));
    for (Motion& m : motions) {
        // The order of the seven draws is part of the scene. An added or moved draw would change
        // this sprite and those after it.
        m.x = random.next() * width;
        m.y = random.next() * height;
        m.vx = (2.0f * random.next() - 1.0f) * kMaxSpeed;
        m.vy = (2.0f * random.next() - 1.0f) * kMaxSpeed;
        m.angle = random.next() * kFullTurn;
        m.omega = (2.0f * random.next() - 1.0f) * kMaxSpin;
        m.phase = random.next() * kTwoPi;
        m.scale = 1.0f;
    }
    return motions;
}

void advance(std::vector<Motion>& motions, const Options& options, int frame) {
    const float t = static_cast<float>(frame) * kFrameTime;
    const float width = static_cast<float>(options.width);
    const float height = static_cast<float>(options.height);
    // The quad's edge relative to a 64-pixel cell. With 32 the base is 0.5 and the scale swings
    // between 0.375 and 0.625.
    const float quadScale = static_cast<float>(options.quad) / static_cast<float>(kCellSide);
    for (Motion& m : motions) {
        m.x += m.vx * kFrameTime;
        m.y += m.vy * kFrameTime;
        bounce(m.x, m.vx, width);
        bounce(m.y, m.vy, height);
        m.angle = std::fmod(m.angle + m.omega * kFrameTime, kFullTurn);
        // fmod keeps the sign, so an angle of -3 becomes 357.
        if (m.angle < 0.0f) {
            m.angle += kFullTurn;
        }
        m.scale = quadScale * (1.0f + 0.25f * std::sin(m.phase + 2.0f * t));
    }
}

std::vector<std::uint8_t> atlasTexels() {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(kAtlasSide) * kAtlasSide * 4);
    for (int cy = 0; cy < kCellsPerRow; ++cy) {
        for (int cx = 0; cx < kCellsPerRow; ++cx) {
            writeCell(texels, cx, cy);
        }
    }
    return texels;
}

bool writePpm(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        return false;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        std::fwrite(&rgba[i], 1, 3, out);
    }
    // Buffered bytes may reach the disk only on closing, so its result decides success.
    return std::fclose(out) == 0;
}

} // namespace bench
