#include "engine/scene/PictureSaver.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scheduler.hpp"

#include <chrono>
#include <utility>

namespace eng {

namespace {
constexpr const char* kDeliverKey = "PictureSaver";
} // namespace

PictureSaver* PictureSaver::getInstance() {
    static PictureSaver* instance = new PictureSaver();
    return instance;
}

// Touches nothing but its arguments: it runs on the worker thread.
std::string PictureSaver::write(const Image* image, const std::string& fullPath, bool withAlpha,
                                Image::PngCompression compression) {
    const std::vector<std::uint8_t> bytes = image->encodePng(withAlpha, compression);
    return bytes.empty() ? "the picture could not be encoded" : FileUtils::writeDataQuietly(bytes, fullPath);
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
    Job job{RefPtr<Image>(image), fullPath, {}, std::move(done)};
    if (!image || _mode == Mode::AtOnce) {
        tell(job, image ? write(image, fullPath, withAlpha, compression) : "there is no picture");
        return;
    }
    job.problem =
        std::async(std::launch::async, &PictureSaver::write, image, job.fullPath, withAlpha, compression);
    _jobs.push_back(std::move(job));
    if (_jobs.size() == 1) {
        Director::getInstance()->getScheduler()->schedule([this](float) { deliverFinished(); }, this, 0.0f,
                                                          Scheduler::kRepeatForever, 0.0f, false,
                                                          kDeliverKey);
    }
}

void PictureSaver::deliverFinished() {
    // Told in the order given; a callback may give new pictures.
    while (!_jobs.empty() &&
           _jobs.front().problem.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Job job = std::move(_jobs.front());
        _jobs.erase(_jobs.begin());
        tell(job, job.problem.get());
    }
    if (_jobs.empty()) {
        Director::getInstance()->getScheduler()->unschedule(kDeliverKey, this);
    }
}

void PictureSaver::finishAll() {
    while (!_jobs.empty()) {
        Job job = std::move(_jobs.front());
        _jobs.erase(_jobs.begin());
        tell(job, job.problem.get());
    }
    Director::getInstance()->getScheduler()->unschedule(kDeliverKey, this);
}

void PictureSaver::forgetAll() {
    for (Job& job : _jobs) {
        job.problem.wait();
    }
    _jobs.clear();
    Director::getInstance()->getScheduler()->unschedule(kDeliverKey, this);
}

} // namespace eng
