/*
 * Opens the desktop window, fits a picture of fixed proportions into it and serves the device's
 * requests for links, clipboard and rumble. Measure is the centre: it works out the picture's size
 * and corner, which ToPicture and the main loop use, and passes the size on to Screen. It must run
 * again whenever the window's size changes.
 */
#include "engine/system/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/resources/Assets.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

constexpr float shareOfDisplay = 0.9f;
constexpr glm::ivec2 smallestSize{180, 320};

// The deleter is a function pointer, so SDL_free has to be passed along with each pointer.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

/// The largest size of these proportions within `room`.
glm::ivec2 Fit(Vec2 proportions, Vec2 room) {
    // For 1080x1920 in a room of 1728x972 the factor is min(1.6, 0.50625), which gives 547x972
    // after rounding.
    return glm::round(proportions * std::min(room.x / proportions.x, room.y / proportions.y));
}

glm::ivec2 SizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::Metrics{}.size;
    return Fit(Screen::ReferenceSize, Vec2(usable.w, usable.h) * shareOfDisplay);
}

void SetIcon(SDL_Window* window) {
    constexpr int side = 128;
    const std::string svg = Assets::ReadText("Art/AppIcon.svg");
    // The stream reads from `svg` without copying it, so the text must live until the stream is
    // closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(stream, side, side);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    SDL_RWclose(stream);
}

}  // namespace

Window::Window(std::optional<glm::ivec2> size) {
    const glm::ivec2 opening = size ? *size : SizeForDisplay();
    proportions = size ? Vec2(*size) : Screen::ReferenceSize;
    SDL_SetWindowSize(surface.Native(), opening.x, opening.y);
    SDL_SetWindowMinimumSize(surface.Native(), smallestSize.x, smallestSize.y);
    SDL_SetWindowPosition(surface.Native(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SetIcon(surface.Native());
    SDL_ShowWindow(surface.Native());
    SDL_GL_SetSwapInterval(1);
    // Gives Screen the real size before the constructor returns. The window registers as host
    // last, when it is ready to serve.
    Measure();
    Device::SetHost(this);
}

Window::~Window() {
    // Runs before the members are destroyed, so that Device holds no pointer to a window that is
    // going.
    Device::SetHost(nullptr);
}

void Window::Measure() {
    int pointsWide = 0;
    SDL_GetWindowSize(surface.Native(), &pointsWide, nullptr);
    SDL_GL_GetDrawableSize(surface.Native(), &pixelSize.x, &pixelSize.y);
    // On a high-density display this is above 1: 1000 points over 2000 pixels give 2.
    pixelsPerPoint = float(pixelSize.x) / float(std::max(pointsWide, 1));

    const glm::ivec2 picture = Fit(proportions, pixelSize);
    // Half of what is left goes to each side: in 1000x800 pixels a 450x800 picture starts at (275,
    // 0).
    pictureCorner = (pixelSize - picture) / 2;
    Screen::Set(Screen::Metrics::OfSize(picture));
}

Vec2 Window::ToPicture(Vec2 windowPoint) const {
    const Vec2 fromTop = windowPoint * pixelsPerPoint;
    // SDL counts from the top and the picture from the bottom. With that same window at one pixel
    // per point, (300, 100) becomes (300, 700) and then (25, 700). Points over the bars fall
    // outside the picture.
    return Vec2(fromTop.x, float(pixelSize.y) - fromTop.y) - Vec2(pictureCorner);
}

void Window::Present() {
    SDL_GL_SwapWindow(surface.Native());
}

void Window::Minimise() {
    SDL_MinimizeWindow(surface.Native());
}

Device::Facts Window::WithLocale(Device::Facts facts) {
    // SDL lists the languages by preference and in one allocation; the first is used, and one
    // SDL_free releases them all.
    const SdlMemory<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    // The "C" locale names no language.
    if (!preferred || !preferred->language || SDL_strlen(preferred->language) < 2) return facts;
    facts.language = preferred->language;
    facts.region = preferred->country ? preferred->country : "";
    return facts;
}

void Window::OpenLink(const std::string& address) {
    // Addresses can come from outside, and the desktop would as readily open a file or start a program.
    const bool isLink =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    if (!isLink || SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open the link {}", address);
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string Window::Clipboard() {
    const SdlMemory<char> text(SDL_GetClipboardText(), SDL_free);
    // The text is copied into the result before SDL's own is freed.
    return text ? text.get() : "";
}

void Window::Rumble(float strength, int milliseconds) {
    // A strength of 0.5 becomes 32767, for both motors.
    const auto level = Uint16(strength * SDL_MAX_UINT16);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        // Controllers that were not opened are not found and are passed over.
        if (controller) SDL_GameControllerRumble(controller, level, level, Uint32(milliseconds));
    }
}

}  // namespace Engine
