#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A whole OGG Vorbis stream decoded to interleaved 16-bit samples, for backends that play PCM.
struct DecodedSound {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int sampleRate = 0;
};

// Decodes the file's bytes; false, with the reason in `error`, when they are not OGG Vorbis.
bool decodeOggVorbis(const std::vector<std::uint8_t>& bytes, DecodedSound& sound, std::string& error);

} // namespace eng
