#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PngRowWriter.hpp"
#include "engine/scene/RenderTexture.hpp"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Writes pictures as PNG files without holding up the frame; each outcome comes back on the main
// thread in a later frame than the one that asks. Worker encodes and writes on a worker thread.
// InSlices is for where there are no threads (the web build) or the frames must repeat (headless):
// each frame after the one that asks encodes kRowsPerSlice rows, and the frame after the last rows
// writes the file and tells the outcome, so a picture H rows high is told ceil(H / kRowsPerSlice) + 1
// frames after the one that asks. Files appear whole, through a temporary name. A render texture
// given is read back in the frame after the one that drew it, and then written like an image given
// in that frame, so that drawing a picture and reading it back never fall in one frame.
class PictureSaver {
public:
    enum class Mode { Worker, InSlices };
    // A slice of a busy frame's rows takes up to 1.5 ms at the default compression on a shared machine.
    static constexpr int kRowsPerSlice = 32;
    // Runs on the main thread with the outcome; a failure is logged before.
    using Done = std::function<void(bool saved)>;

    static PictureSaver* getInstance();

    void setMode(Mode mode) { _mode = mode; }
    Mode getMode() const { return _mode; }

    // Writes the image (held until written) at the full path; the folder must exist. Pictures are
    // written and told in the order given; in slices, one starts in the frame after the last is told.
    void save(Image* image, const std::string& fullPath, bool withAlpha, Image::PngCompression compression,
              Done done);
    // The same for the texture's content, read back (held until then) in the first frame after this
    // one in which the picture is next in turn; nothing may draw into it meanwhile. `topRowFirst` as
    // RenderTexture::newImage takes it. A failed read-back is told as a failure.
    void saveRendered(RenderTexture* picture, bool topRowFirst, const std::string& fullPath, bool withAlpha,
                      Image::PngCompression compression, Done done);
    // True while a picture given is not written or its outcome not yet told.
    bool busy() const { return !_jobs.empty(); }
    // Writes every picture given and tells each outcome now.
    void finishAll();
    // Writes every picture given and tells no one: for starting the game again.
    void forgetAll();

private:
    struct Job {
        Job(std::string path, bool alpha, Image::PngCompression level, Done whenDone)
            : fullPath(std::move(path)), done(std::move(whenDone)), withAlpha(alpha), compression(level) {}

        std::string fullPath;
        Done done;
        bool withAlpha;
        Image::PngCompression compression;
        RefPtr<Image> image;
        // Until it is read back into the image above, in the row order asked.
        RefPtr<RenderTexture> rendered;
        bool topRowFirst = true;
        // Worker: empty once written, else what failed.
        std::future<std::string> problem;
        // InSlices: the encoding under way, of the image above, and the frame that gave the image.
        std::unique_ptr<PngRowWriter> writer;
        unsigned int givenInFrame = 0;
    };

    PictureSaver() = default;
    void start(Job& job) const;
    void readBack(Job& job) const;
    void add(Job job);
    static std::string write(const Image* image, const std::string& fullPath, bool withAlpha,
                             Image::PngCompression compression);
    std::string finish(Job& job) const;
    static void tell(Job& job, const std::string& problem);
    void onFrame();
    void tellFirst();

    Mode _mode = Mode::Worker;
    std::vector<Job> _jobs;
};

} // namespace eng
