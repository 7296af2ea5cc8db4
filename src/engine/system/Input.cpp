/*
 * Collects input as it arrives and hands it out a frame at a time. The Feed functions write to a
 * waiting side of the shared state, BeginFrame moves it to the side that the queries read, and the
 * answers then hold still until the next BeginFrame.
 */
#include "engine/system/Input.h"

#include <deque>
#include <utility>

namespace Engine::Input {
namespace {

struct Pointer {
    Vec2 position{0};
    bool held = false;
};

struct Strokes {
    std::string keys;
    std::string text;
    float wheel = 0;
};

struct State {
    std::deque<Pointer> fedPointers;
    Pointer pointer;
    // The pointer's state in the frame before; a touch or a lift is a difference between this and
    // `pointer`.
    bool wasHeld = false;
    Strokes fedStrokes;
    Strokes strokes;
} state;

}  // namespace

bool PointerDown() {
    return state.pointer.held && !state.wasHeld;
}

bool PointerUp() {
    return !state.pointer.held && state.wasHeld;
}

bool PointerHeld() {
    return state.pointer.held;
}

Vec2 PointerPosition() {
    return state.pointer.position;
}

float Wheel() {
    return state.strokes.wheel;
}

bool KeyDown(Key key) {
    return state.strokes.keys.find(char(key)) != std::string::npos;
}

const std::string& Typed() {
    return state.strokes.text;
}

void FeedPointer(Vec2 position, bool held) {
    state.fedPointers.push_back({position, held});
}

void FeedWheel(float notches) {
    state.fedStrokes.wheel += notches;
}

void FeedKey(Key key) {
    state.fedStrokes.keys += char(key);
    // These two also go into the text, so that their order among the typed characters is kept.
    if (key == Key::Backspace || key == Key::Enter) state.fedStrokes.text += char(key);
}

void FeedText(std::string_view text) {
    state.fedStrokes.text += text;
}

void BeginFrame() {
    state.strokes = std::exchange(state.fedStrokes, {});
    state.wasHeld = state.pointer.held;
    // One touch or lift a frame, so that a tap quicker than a frame is still seen as both.
    while (!state.fedPointers.empty() && state.pointer.held == state.wasHeld) {
        state.pointer = state.fedPointers.front();
        state.fedPointers.pop_front();
    }
}

void Reset() {
    state = {};
}

}  // namespace Engine::Input
