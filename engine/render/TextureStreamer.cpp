#include "engine/render/TextureStreamer.hpp"

#include "engine/base/RefPtr.hpp"
#include "engine/base/ThreadCpuClock.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/PngRowReader.hpp"
#include "engine/render/PremultipliedAlpha.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"

#include <vector>

namespace eng {

namespace {
// Rows decoded and uploaded in one slice: about a tenth of a millisecond for a 1024-pixel row band.
constexpr int kRowsPerSlice = 16;
} // namespace

struct TextureStreamer::Job {
    std::string filename;
    std::string fullPath;
    std::unique_ptr<PngRowReader> reader;
    RefPtr<Texture2D> texture;
    int rowsUploaded = 0;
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
    // At least one slice a call, so that a budget used up elsewhere still lets reading go on.
    const double end = ThreadCpuClock::nowMilliseconds() + budgetMilliseconds;
    bool firstSlice = true;
    while (!_jobs.empty()) {
        Job& job = *_jobs.front();
        // Making the texture is one slice that may take the whole budget (the driver clears its
        // storage): it only ever starts a frame's work.
        if (!firstSlice && job.reader && !job.texture) {
            break;
        }
        if (advance(job)) {
            _jobs.pop_front();
        }
        firstSlice = false;
        if (ThreadCpuClock::nowMilliseconds() >= end) {
            break;
        }
    }
    return !_jobs.empty();
}

bool TextureStreamer::advance(Job& job) {
    if (!job.reader) {
        return !startJob(job);
    }
    if (!job.texture) {
        return !createTexture(job);
    }
    if (!job.reader->readRows(kRowsPerSlice)) {
        return true;
    }
    if (!uploadBand(job)) {
        return false;
    }
    TextureCache::getInstance()->addTexture(job.texture.get(), job.fullPath);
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

// False when the texture cannot be made, or the picture was cached meanwhile.
bool TextureStreamer::createTexture(Job& job) {
    if (TextureCache::getInstance()->getTextureForKey(job.fullPath)) {
        return false;
    }
    const bool alpha = job.reader->hasAlpha();
    job.texture = Texture2D::createWithData(
        nullptr, alpha ? Texture2D::PixelFormat::RGBA8888 : Texture2D::PixelFormat::RGB888,
        job.reader->width(), job.reader->height(), alpha);
    return static_cast<bool>(job.texture);
}

// Uploads the rows decoded since the last band; true once the whole picture is up.
bool TextureStreamer::uploadBand(Job& job) {
    PngRowReader& reader = *job.reader;
    const int first = job.rowsUploaded;
    const int rows = reader.rowsRead() - first;
    if (rows > 0) {
        std::uint8_t* pixels = reader.rowData(first);
        if (reader.hasAlpha()) {
            premultiplyRgba(pixels, pixels, static_cast<std::size_t>(reader.width()) * rows);
        }
        job.texture->updateWithData(pixels, 0, first, reader.width(), rows);
        job.rowsUploaded = reader.rowsRead();
    }
    return reader.finished();
}

} // namespace eng
