#include "engine/render/TextureStreamer.hpp"

#include "engine/base/RefPtr.hpp"
#include "engine/base/ThreadCpuClock.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/PngRowReader.hpp"
#include "engine/render/PremultipliedAlpha.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/TexturePool.hpp"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
// Rows decoded in one slice: about a tenth of a millisecond for a 1024-pixel row band.
constexpr int kRowsPerSlice = 16;
// Bytes uploaded in one slice, so that upload slices cost alike whatever the picture's width and the
// last one foretells the next: about 0.05 ms.
constexpr std::size_t kBytesPerUpload = 256 * 1024;
// Decoded rows whose release takes a slice of its own.
constexpr std::size_t kLargeRowsBytes = 1024 * 1024;
} // namespace

struct TextureStreamer::Job {
    std::string filename;
    std::string fullPath;
    std::unique_ptr<PngRowReader> reader;
    RefPtr<Texture2D> texture;
    int rowsUploaded = 0;

    Texture2D::PixelFormat format() const {
        return reader->hasAlpha() ? Texture2D::PixelFormat::RGBA8888 : Texture2D::PixelFormat::RGB888;
    }
};

TextureStreamer::TextureStreamer() = default;

TextureStreamer::~TextureStreamer() = default;

TextureStreamer::TextureStreamer(TextureStreamer&&) noexcept = default;

TextureStreamer& TextureStreamer::operator=(TextureStreamer&&) noexcept = default;

void TextureStreamer::add(const std::string& filename) {
    auto job = std::make_unique<Job>();
    job->filename = filename;
    _jobs.push_back(std::move(job));
}

void TextureStreamer::clear() {
    _jobs.clear();
}

bool TextureStreamer::work(double budgetMilliseconds) {
    // At least one slice a call, so that a budget used up elsewhere still lets reading go on; after
    // that, no slice that the last one of its kind says would overrun the budget.
    const double end = ThreadCpuClock::nowMilliseconds() + budgetMilliseconds;
    bool firstSlice = true;
    while (!_jobs.empty()) {
        Job& job = *_jobs.front();
        const Slice slice = nextSlice(job);
        double& lastOfKind = _lastSliceMilliseconds[static_cast<int>(slice)];
        const double start = ThreadCpuClock::nowMilliseconds();
        if (!firstSlice && (start + lastOfKind >= end || mayTakeTheBudget(job))) {
            break;
        }
        if (advance(job)) {
            _jobs.pop_front();
        }
        firstSlice = false;
        lastOfKind = ThreadCpuClock::nowMilliseconds() - start;
    }
    return !_jobs.empty();
}

TextureStreamer::Slice TextureStreamer::nextSlice(const Job& job) {
    if (!job.reader) {
        return Slice::Start;
    }
    if (!job.reader->finished()) {
        return Slice::Decode;
    }
    if (!job.texture) {
        return Slice::MakeTexture;
    }
    return job.rowsUploaded < job.reader->height() ? Slice::Upload : Slice::Release;
}

// Two slices may take the whole budget, and only ever start a frame's work: making a texture the
// pool cannot supply (the driver clears new storage), and letting a large picture's decoded rows go
// (the system takes their pages back, about 1 ms for 8 MB).
bool TextureStreamer::mayTakeTheBudget(const Job& job) {
    const PngRowReader* reader = job.reader.get();
    switch (nextSlice(job)) {
    case Slice::MakeTexture:
        return TexturePool::getInstance()->countOf(job.format(), reader->width(), reader->height()) == 0;
    case Slice::Release:
        return reader->rowBytes() * reader->height() >= kLargeRowsBytes;
    default:
        return false;
    }
}

bool TextureStreamer::advance(Job& job) {
    switch (nextSlice(job)) {
    case Slice::Start:
        return !startJob(job);
    case Slice::Decode:
        return !decodeRows(*job.reader);
    case Slice::MakeTexture:
        return !createTexture(job);
    case Slice::Upload:
        uploadBand(job);
        return false;
    case Slice::Release:
        break;
    }
    return true;
}

// False when there is nothing to stream: the picture is cached, missing, unreadable, or was read
// whole because rows cannot be read from it.
bool TextureStreamer::startJob(Job& job) {
    TextureCache* cache = TextureCache::getInstance();
    job.fullPath = FileUtils::getInstance()->fullPathForFilename(job.filename);
    if (job.fullPath.empty() || cache->getTextureForKey(job.fullPath)) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::getInstance()->getDataFromFile(job.fullPath, bytes)) {
        return false;
    }
    job.reader = std::make_unique<PngRowReader>(std::move(bytes), job.fullPath);
    if (!job.reader->begin()) {
        if (job.reader->needsWholeRead()) {
            cache->addImage(job.fullPath);
        }
        return false;
    }
    return true;
}

// Decodes and premultiplies the next rows; false on corrupt data.
bool TextureStreamer::decodeRows(PngRowReader& reader) {
    const int first = reader.rowsRead();
    if (!reader.readRows(kRowsPerSlice)) {
        return false;
    }
    if (reader.hasAlpha()) {
        std::uint8_t* pixels = reader.rowData(first);
        premultiplyRgba(pixels, pixels,
                        static_cast<std::size_t>(reader.width()) * (reader.rowsRead() - first));
    }
    return true;
}

// False when the texture cannot be made, or the picture was cached meanwhile.
bool TextureStreamer::createTexture(Job& job) {
    if (TextureCache::getInstance()->getTextureForKey(job.fullPath)) {
        return false;
    }
    job.texture = Texture2D::createWithData(nullptr, job.format(), job.reader->width(), job.reader->height(),
                                            job.reader->hasAlpha());
    return static_cast<bool>(job.texture);
}

// Uploads the next band of decoded rows, and caches the texture once the whole picture is up.
void TextureStreamer::uploadBand(Job& job) {
    PngRowReader& reader = *job.reader;
    const int first = job.rowsUploaded;
    const int bandRows = std::max(1, static_cast<int>(kBytesPerUpload / reader.rowBytes()));
    const int rows = std::min(bandRows, reader.height() - first);
    job.texture->updateWithData(reader.rowData(first), 0, first, reader.width(), rows);
    job.rowsUploaded += rows;
    if (job.rowsUploaded == reader.height()) {
        TextureCache::getInstance()->addTexture(job.texture.get(), job.fullPath);
    }
}

} // namespace eng
