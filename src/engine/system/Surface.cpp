#include "engine/system/Surface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/system/Device.h"

namespace Engine {
namespace {

constexpr const char* noDisplay = "There is no display to open a window on. Start the game from a desktop.";

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Software GL allocates and frees many blocks in every frame. It runs up to 3.5 times slower when freed memory at
/// the top of the heap goes back to the system each time, so that is kept. Blocks of a megabyte and more, such as
/// textures and pictures, come and go seldom: they are mapped on their own, so that their memory returns when they
/// go instead of staying in the heap. What is kept is best kept in few arenas, where any thread can use it again:
/// the pictures that workers rasterise would otherwise strand their memory in an arena of each worker's.
void KeepFreedMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, megabyte);
    mallopt(M_TRIM_THRESHOLD, 256 * megabyte);
    mallopt(M_ARENA_MAX, 2);
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing.
const char* DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

void StartVideo(Surface::Kind kind) {
    const bool offscreen = kind == Surface::Kind::Offscreen;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(), SDL_HINT_OVERRIDE);
    // On a display, SIGINT and SIGTERM arrive as a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
    if (offscreen) Fail("Cannot draw without a window");
    throw std::runtime_error(noDisplay);
}

/// Marks every library that is loaded now as one that stays loaded when it is closed.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (*library->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// Ends the GL driver and the video, and with them the threads that software GL draws with. None may be left running
/// at exit: the leak check then stops every thread to read its memory, and it has crashed among a busy driver's.
/// The libraries stay loaded, or what the driver keeps in them would read as leaked, and its code go unnamed.
void StopVideo() {
    KeepLibrariesLoaded();
    SDL_GL_UnloadLibrary();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

Surface::Surface(Kind kind) {
    StartVideo(kind);
    video = std::shared_ptr<void>(nullptr, [](void*) { StopVideo(); });
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("The game needs OpenGL ES 3.0");

    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* created = SDL_CreateWindow(Device::AppName().c_str(), 0, 0, 1, 1, flags);
    if (!created) Fail("Cannot open a window");
    window.reset(created, SDL_DestroyWindow);

    context.reset(SDL_GL_CreateContext(created), SDL_GL_DeleteContext);
    if (!context) Fail("The game needs OpenGL ES 3.0");
}

}  // namespace Engine
