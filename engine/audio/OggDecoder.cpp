/*
 * Turns a whole Ogg Vorbis file held in memory into PCM samples through stb_vorbis, writing to the
 * caller's sound only once decoding has succeeded.
 */
#include "engine/audio/OggDecoder.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdlib>
#include <limits>

namespace eng {

bool decodeOggVorbis(const std::vector<std::uint8_t>& bytes, DecodedSound& sound, std::string& error) {
    // stb_vorbis takes the length as an int, so a larger size must be refused before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = bytes.empty() ? "the file is empty" : "the file is too large";
        return false;
    }
    short* samples = nullptr;
    int channels = 0;
    int sampleRate = 0;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                                &sampleRate, &samples);
    if (frames <= 0 || channels <= 0 || sampleRate <= 0) {
        std::free(samples);
        error = "not an OGG Vorbis stream";
        return false;
    }
    // The frame count is per channel: 1000 stereo frames copy 2000 interleaved values.
    sound.samples.assign(samples, samples + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    sound.channels = channels;
    sound.sampleRate = sampleRate;
    std::free(samples);
    return true;
}

} // namespace eng
