/*
 * Checks an Ogg Vorbis file held in memory in two passes. The first walks the container's pages to
 * find damage or a missing end; the second decodes the sound through callbacks that make the byte
 * string look like a seekable file. The second runs only if the first found nothing, and the first
 * problem met is the one returned.
 */
#include "OggCheck.hpp"

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace {

// The file's bytes as a read-only stream for the decoder.
struct MemoryStream {
    // Not owned: the string must outlive the stream.
    const std::string* bytes;
    // Stays between 0 and the size of the bytes, which keeps the subtraction in readMemory from
    // wrapping.
    std::size_t position = 0;
};

// Follows fread: returns whole items read, fewer near the end and 0 at it. With 10 bytes left, a
// request for 4096 items of size 1 returns 10.
std::size_t readMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* stream = static_cast<MemoryStream*>(source);
    const std::size_t wanted = size * count;
    const std::size_t available = stream->bytes->size() - stream->position;
    const std::size_t taken = std::min(wanted, available);
    std::memcpy(out, stream->bytes->data() + stream->position, taken);
    stream->position += taken;
    return size == 0 ? 0 : taken / size;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(stream->bytes->size());
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream->position)
                                                  : size;
    // With 1000 bytes, offset -200 from the end gives 800. A target equal to the size is valid,
    // since the decoder seeks to the end to learn the length. A refused seek leaves the position
    // unchanged.
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) {
        return -1;
    }
    stream->position = static_cast<std::size_t>(target);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->position);
}

// Pages are checked first and on their own: the decoder skips a damaged page and stops quietly
// where a cut file ends, so only the pages tell that the stream never reached its last one.
std::string pageProblem(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file is handed over at once, so a later result of 0 means that no complete page is
    // left, not that more data will come.
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    ogg_page page;
    bool ended = false;
    int pages = 0;
    std::string problem;
    for (int result; (result = ogg_sync_pageout(&sync, &page)) != 0;) {
        if (result < 0) {
            problem = "a damaged page after page " + std::to_string(pages);
            break;
        }
        ++pages;
        // Overwritten by each page, so after the loop it tells whether the last whole page carried
        // the end mark. A file cut inside its fifth page yields four pages and no mark.
        ended = ogg_page_eos(&page) != 0;
    }
    ogg_sync_clear(&sync);
    if (problem.empty() && !ended) {
        problem =
            "the stream stops after page " + std::to_string(pages) + " without its last page (cut short?)";
    }
    return problem;
}

} // namespace

std::string oggProblem(const std::string& bytes) {
    std::string problem = pageProblem(bytes);
    if (!problem.empty()) {
        return problem;
    }
    MemoryStream stream{&bytes};
    // No close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) {
        return "not an Ogg Vorbis file";
    }
    char pcm[4096];
    int section = 0;
    long decoded = 0;
    // The samples are thrown away; only the result counts. It is 0 at the end, negative on an
    // error, and otherwise the number of bytes of 16-bit sound produced, so the total is a
    // position in the decoded sound, not in the file.
    for (long read; (read = ov_read(&file, pcm, sizeof pcm, 0, 2, 1, &section)) != 0;) {
        if (read < 0) {
            problem = "cannot be decoded past byte " + std::to_string(decoded) + " of sound (error " +
                      std::to_string(read) + ")";
            break;
        }
        decoded += read;
    }
    ov_clear(&file);
    return problem;
}
