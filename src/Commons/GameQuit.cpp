/*
 * Passes a quit request to the function installed last, or to the engine's own quit while none is
 * installed.
 */
#include "Commons/GameQuit.h"

#include <utility>

#include "Engine/Platform.h"

namespace GameQuit {
namespace {
// A function-local static is built on first use, so even an early Install finds it constructed.
std::function<void(const std::string&)>& Installed() {
    static std::function<void(const std::string&)> quit;
    return quit;
}
}  // namespace

void Install(std::function<void(const std::string& cause)> quit) { Installed() = std::move(quit); }

void Quit(const std::string& cause) {
    if (Installed())
        Installed()(cause);
    else
        engine::Platform::Quit(cause);
}

}  // namespace GameQuit
