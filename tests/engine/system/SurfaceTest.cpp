#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Gl.h"
#include "engine/system/Surface.h"

namespace {

using namespace Engine;

long ThreadsRunning() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

// The leak check at exit stops every thread to read its memory. Software GL keeps a pool of drawing threads for as long
// as its driver is loaded; under load the check has been seen to crash among them, so they must be gone by then.
TEST(Surface, TheDrawingThreadsEndWithTheSurfaceAndTheNextSurfaceDrawsAgain) {
    const long before = ThreadsRunning();
    for (const glm::vec4 color : {glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1)}) {
        const Surface surface;
        const Gl::Framebuffer target({4, 4}, {});
        target.Bind(0);
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_EQ(glm::ivec4(target.Read().At(1, 1)), glm::ivec4(color * 255.0f));
    }
    // Fewer is fine: a thread that an earlier test started may end meanwhile.
    EXPECT_LE(ThreadsRunning(), before);
}

}  // namespace
