#pragma once
// Quitting from the game's own buttons below the entry object: while the entry runs it installs its
// quit (the cause logged at once, the session finished); without one, the engine's quit.
#include <functional>
#include <string>

namespace GameQuit {

// Main thread. An empty function uninstalls.
void Install(std::function<void(const std::string& cause)> quit);
void Quit(const std::string& cause);

}  // namespace GameQuit
