#pragma once

#include "engine/core/Math.h"

/// The picture's size. Pixels count from its bottom left corner, canvas units from its centre.
namespace Engine::Screen {

/// A canvas is at least this large; it grows along one axis to take the screen's proportions.
inline constexpr Vec2 ReferenceSize{1080, 1920};

struct Metrics {
    glm::ivec2 size{540, 960};
    /// What a notch or rounded corners take, in pixels.
    Insets unsafe;
    /// A phone of 6.4 inches.
    float dpi = 172;

    /// A phone with the same diagonal at another resolution.
    static Metrics OfSize(glm::ivec2 size);
};

Vec2 Size();
Box SafeArea();
float Dpi();
/// Canvas units in a density-independent pixel, which is a 160th of an inch.
float UnitsPerDip();
/// At least 800 pixels long, and 6.5 inches from corner to corner.
bool IsTablet();

/// Pixels per canvas unit.
float CanvasScale();
Box CanvasBox();
Vec2 ToCanvas(Vec2 pixel);
Vec2 ToPixels(Vec2 canvasPoint);

/// For the window and the driver.
void Set(Metrics metrics);

}  // namespace Engine::Screen
