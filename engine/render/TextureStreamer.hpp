#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace eng {

class Texture2D;

// Reads pictures into the texture cache ahead of need, a slice per frame: PNG rows are decoded
// and premultiplied, then uploaded in bands, until the frame's budget of main-thread CPU is used.
// A picture is cached (under its full path, as TextureCache::addImage keys it) only when whole.
// Pictures cached already, or missing, are skipped without a word: asking ahead is a guess.
class TextureStreamer {
public:
    TextureStreamer();
    ~TextureStreamer();
    TextureStreamer(TextureStreamer&&) noexcept;
    TextureStreamer& operator=(TextureStreamer&&) noexcept;

    void add(const std::string& filename);
    // Works one slice, then more until `budgetMilliseconds` of main-thread CPU have gone or
    // nothing is left; true while pictures are still waiting.
    bool work(double budgetMilliseconds);
    bool idle() const { return _jobs.empty(); }
    // Drops the pictures not yet finished.
    void clear();

private:
    struct Job;

    // One slice of the front job; true when the job is over (cached, skipped or failed).
    bool advance(Job& job);
    bool startJob(Job& job);
    bool createTexture(Job& job);
    bool uploadBand(Job& job);

    std::deque<std::unique_ptr<Job>> _jobs;
};

} // namespace eng
