#pragma once

namespace Engine {

class App;
class Window;

/// Feeds the app the window's input, runs its frames in real time and shows them, until the window is closed, the
/// process is told to end or the game asks to quit. Each of these pauses the app first.
void RunMainLoop(App& app, Window& window);

}  // namespace Engine
