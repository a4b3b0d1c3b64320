/*
 * Keeps a list of pictures waiting to become PNG files and deals with them from the front. save()
 * starts its job at once, while saveRendered() leaves the read-back to a later frame; both pass
 * through add(), which starts a per-frame timer when the list gets its first job. onFrame() looks
 * at the front job, moves it on by one step or polls its worker, and tellFirst() removes it and
 * reports. An empty problem string means success throughout.
 */
#include "engine/scene/PictureSaver.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scheduler.hpp"

#include <chrono>
#include <utility>

namespace eng {

namespace {
constexpr const char* kFrameKey = "PictureSaver";
constexpr const char* kNotEncoded = "the picture could not be encoded";
constexpr const char* kNotReadBack = "the picture could not be read back";
} // namespace

PictureSaver* PictureSaver::getInstance() {
    // The instance is never deleted, so the `this` held by the scheduled timer stays valid.
    static PictureSaver* instance = new PictureSaver();
    return instance;
}

// Touches nothing but its arguments: it runs on the worker thread.
std::string PictureSaver::write(const Image* image, const std::string& fullPath, bool withAlpha,
                                Image::PngCompression compression) {
    const std::vector<std::uint8_t> bytes = image->encodePng(withAlpha, compression);
    return bytes.empty() ? kNotEncoded : FileUtils::writeDataQuietly(bytes, fullPath);
}

// Waits for the worker, or encodes what is left at once and writes the file.
std::string PictureSaver::finish(Job& job) const {
    // After the read-back the job holds either a writer or a future, a failed read-back included,
    // so the code below serves all cases.
    if (job.rendered) {
        readBack(job);
    }
    if (!job.writer) {
        // Blocks until the worker is done. A future gives its value once, so a job can be finished
        // only once.
        return job.problem.get();
    }
    PngRowWriter& writer = *job.writer;
    // The count is what is still missing: 38 for a picture 70 rows high after one slice, 0 when
    // onFrame() has seen the writer finished.
    if (!writer.writeRows(writer.height() - writer.rowsWritten())) {
        return kNotEncoded;
    }
    return FileUtils::writeDataQuietly(writer.takeBytes(), job.fullPath);
}

void PictureSaver::tell(Job& job, const std::string& problem) {
    if (!problem.empty()) {
        log("PictureSaver: cannot write %s: %s", job.fullPath.c_str(), problem.c_str());
    }
    if (job.done) {
        job.done(problem.empty());
    }
}

void PictureSaver::save(Image* image, const std::string& fullPath, bool withAlpha,
                        Image::PngCompression compression, Done done) {
    Job job(fullPath, withAlpha, compression, std::move(done));
    job.image = image;
    // A null picture is told before save() returns and never enters the list, so it can overtake
    // pictures still waiting.
    if (!image) {
        tell(job, "there is no picture");
        return;
    }
    start(job);
    add(std::move(job));
}

void PictureSaver::saveRendered(RenderTexture* picture, bool topRowFirst, const std::string& fullPath,
                                bool withAlpha, Image::PngCompression compression, Done done) {
    Job job(fullPath, withAlpha, compression, std::move(done));
    if (!picture) {
        tell(job, "there is no picture");
        return;
    }
    job.rendered = picture;
    job.topRowFirst = topRowFirst;
    add(std::move(job));
}

void PictureSaver::start(Job& job) const {
    // The mode counts when a job starts: for a render texture that is at its read-back, not when
    // it was given.
    if (_mode == Mode::Worker) {
        // The worker gets a bare pointer to the image, which job.image keeps alive; path and
        // options are copied by std::async, so the job itself may move inside the list.
        job.problem = std::async(std::launch::async, &PictureSaver::write, job.image.get(), job.fullPath,
                                 job.withAlpha, job.compression);
    } else {
        job.writer = std::make_unique<PngRowWriter>(*job.image, job.withAlpha, job.compression);
    }
}

// Then the job goes on as if its image were given now.
void PictureSaver::readBack(Job& job) const {
    job.image = job.rendered->newImage(job.topRowFirst);
    job.rendered = nullptr;
    // Counts as given now, so slices begin in the next frame and not in the one that paid for the
    // read-back.
    job.givenInFrame = Director::getInstance()->getTotalFrames();
    if (job.image) {
        start(job);
        return;
    }
    // A future that is ready from the start sends this failure down the same path as a worker's
    // result.
    std::promise<std::string> failed;
    failed.set_value(kNotReadBack);
    job.problem = failed.get_future();
}

void PictureSaver::add(Job job) {
    Director* director = Director::getInstance();
    job.givenInFrame = director->getTotalFrames();
    _jobs.push_back(std::move(job));
    // The timer runs as long as the list holds jobs, so only the first one schedules it. If a
    // callback adds a job to a list just emptied, this merely schedules the same key again.
    if (_jobs.size() == 1) {
        director->getScheduler()->schedule([this](float) { onFrame(); }, this, 0.0f,
                                           Scheduler::kRepeatForever, 0.0f, false, kFrameKey);
    }
}

void PictureSaver::onFrame() {
    const unsigned int frame = Director::getInstance()->getTotalFrames();
    while (!_jobs.empty()) {
        Job& first = _jobs.front();
        if (first.rendered) {
            if (first.givenInFrame != frame) {
                readBack(first);
            }
            // Leaves the loop even when nothing was read, so later jobs cannot pass this one.
            break;
        }
        if (first.writer) {
            // The frame that asks has read the picture back already; it encodes nothing.
            if (first.writer->finished()) {
                tellFirst();
            } else if (first.givenInFrame != frame) {
                first.writer->writeRows(kRowsPerSlice);
            }
            break;
        }
        // A zero wait only polls. Several workers that are done can be told in one frame, but an
        // unfinished one holds back those behind it.
        if (first.problem.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            break;
        }
        tellFirst();
    }
    if (_jobs.empty()) {
        Director::getInstance()->getScheduler()->unschedule(kFrameKey, this);
    }
}

// Takes the job off the list before telling: the callback may give new pictures.
void PictureSaver::tellFirst() {
    Job job = std::move(_jobs.front());
    _jobs.erase(_jobs.begin());
    tell(job, finish(job));
}

void PictureSaver::finishAll() {
    while (!_jobs.empty()) {
        tellFirst();
    }
    Director::getInstance()->getScheduler()->unschedule(kFrameKey, this);
}

void PictureSaver::forgetAll() {
    for (Job& job : _jobs) {
        // The result is dropped, so a failure here is neither logged nor passed to a callback.
        finish(job);
    }
    _jobs.clear();
    Director::getInstance()->getScheduler()->unschedule(kFrameKey, this);
}

} // namespace eng
