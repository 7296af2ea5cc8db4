#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/system/Device.h"
#include "engine/system/Surface.h"

namespace Engine {

/// The desktop's stand-in for a phone's screen. The picture keeps the proportions with which it opened, between bars.
class Window : private Device::Host {
public:
    /// Without a size, it is as large as suits the display.
    explicit Window(std::optional<glm::ivec2> size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Follows the window's size, and tells Screen the picture's.
    void Measure();
    /// The picture's bottom left corner, in the window's pixels.
    glm::ivec2 PictureCorner() const { return pictureCorner; }
    /// From the desktop's coordinates in the window to the picture's pixels.
    Vec2 ToPicture(Vec2 windowPoint) const;

    /// Shows what was drawn into framebuffer 0.
    void Present();
    void Minimise();

    /// With the language and the region of the desktop.
    static Device::Facts WithLocale(Device::Facts facts);

private:
    void OpenLink(const std::string& address) override;
    void SetClipboard(const std::string& text) override;
    std::string Clipboard() override;
    void Rumble(float strength, int milliseconds) override;

    Surface surface{Surface::Kind::OnDisplay};
    Vec2 proportions{1};
    glm::ivec2 pixelSize{1};
    glm::ivec2 pictureCorner{0};
    float pixelsPerPoint = 1;
};

}  // namespace Engine
