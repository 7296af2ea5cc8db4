/*
 * Describes each particle effect as a list of emitters that play together. Flash and Sparks hold
 * the settings that the bursts share, and the effects differ in the pictures, colours and sizes
 * they pass in. MatchBurst is sized in world units, the others in the far larger units of the
 * interface.
 */
#include "theme/props/Effects.h"

#include "theme/props/Paintwork.h"

namespace Theme::Effects {
namespace {

using namespace Engine;

const Lazy<Bitmap> glow(Paintwork::Glow);
const Lazy<Bitmap> sparkle(Paintwork::Sparkle);
const Lazy<Bitmap> ring(Paintwork::Ring);
const Lazy<Bitmap> paper(Paintwork::Paper);

constexpr Color flashColor = Color::Hex(0xFFFCE6);
const std::vector<Color> golds{White, Color::Hex(0xFFF3B0), Color::Hex(0xFFD83D)};
const std::vector<Color> partyColors{Color::Hex(0xFF4F6D), Color::Hex(0xFFD83D), Color::Hex(0x5BE05A),
                                     Color::Hex(0x3FC1FF), Color::Hex(0xC77DFF), Color::Hex(0xFF9A2E)};

Emitter Flash(Lazy<Bitmap> picture, float size, float growth) {
    return {.picture = std::move(picture),
            .colors = {flashColor},
            .burst = 1,
            .lifetime = {0.35f, 0.35f},
            .size = {size, size},
            .growth = growth,
            .fadeOut = 0.8f};
}

Emitter Sparks(Lazy<Bitmap> picture, std::vector<Color> colors, float size) {
    return {.picture = std::move(picture),
            .colors = std::move(colors),
            .burst = 14,
            .lifetime = {0.45f, 0.8f},
            .size = {0.55f * size, size},
            .growth = 0.4f,
            .speed = {5 * size, 13 * size},
            .spin = {-240, 240},
            .gravity = 4 * size,
            .drag = 5};
}

}  // namespace

Effect MatchBurst() {
    return {Flash(glow, 3, 1.6f), Flash(ring, 1, 4.4f), Sparks(paper, partyColors, 0.6f), Sparks(sparkle, golds, 1.3f)};
}

Effect Confetti() {
    return {{.picture = paper,
             .colors = partyColors,
             .burst = 110,
             .area = {200, 40},
             .lifetime = {2, 3.2f},
             .size = {28, 50},
             .speed = {700, 2900},
             .heading = {50, 130},
             .spin = {-420, 420},
             .gravity = 1300,
             .drag = 2.4f,
             .fadeOut = 0.2f}};
}

Effect SparkleBurst() {
    return {Flash(glow, 160, 1.6f), Sparks(sparkle, golds, 80)};
}

Effect Twinkle(Vec2 area) {
    // A rate in place of a burst keeps new glints coming. At 7 a second, each living about 0.85
    // seconds, some six show at once.
    return {{.picture = sparkle,
             .colors = golds,
             .rate = 7,
             .area = area,
             .lifetime = {0.6f, 1.1f},
             .size = {36, 84},
             .spin = {-50, 50},
             .fadeIn = 0.4f,
             .fadeOut = 0.5f}};
}

}  // namespace Theme::Effects
