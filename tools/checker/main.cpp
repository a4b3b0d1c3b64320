// content_check: checks a built content tree against the names the game relies on.
#include "ContentChecker.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/HeadlessGLView.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    // Exit code 2 means the check could not start, as opposed to 1 for problems found.
    if (argc != 3) {
        std::fprintf(stderr, "usage: content_check CONTENT_DIR REQUIRED_NAMES_JSON\n");
        return 2;
    }
    // Held until main returns, so the GL context outlasts the whole run.
    eng::RefPtr<eng::HeadlessGLView> view(eng::HeadlessGLView::create(eng::Size(64, 64)));
    if (!view) {
        std::fprintf(stderr, "content_check: no headless GL context\n");
        return 2;
    }
    const std::vector<std::string> problems = ContentChecker(argv[1], argv[2]).run();
    for (const std::string& line : problems) {
        std::printf("%s\n", line.c_str());
    }
    // Printed even when nothing was found, after the problem lines on standard output.
    std::printf("content_check: %zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s", argv[1]);
    return problems.empty() ? 0 : 1;
}
