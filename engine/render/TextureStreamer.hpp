#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace eng {

class PngRowReader;
class Texture2D;

// Reads pictures into the texture cache ahead of need, a slice per frame: PNG rows are decoded
// and premultiplied, then the texture is made (from the TexturePool when it can be) and the rows
// uploaded in bands, until the frame's budget of main-thread CPU is used.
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
    // What the front job does next; the rows are all decoded before the texture is made, which gives
    // the pictures the last step freed time to reach the TexturePool.
    enum class Slice { Start, Decode, MakeTexture, Upload, Release };
    static constexpr int kSliceKinds = 5;

    static Slice nextSlice(const Job& job);

    // One slice of the front job; true when the job is over (cached, skipped or failed).
    bool advance(Job& job);
    bool startJob(Job& job);
    static bool decodeRows(PngRowReader& reader);
    static bool mayTakeTheBudget(const Job& job);
    bool createTexture(Job& job);
    void uploadBand(Job& job);

    std::deque<std::unique_ptr<Job>> _jobs;
    // Main-thread CPU the last slice of each kind took.
    double _lastSliceMilliseconds[kSliceKinds] = {};
};

} // namespace eng
