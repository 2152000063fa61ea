/*
 * Keeps one process-wide renderer pointer, null until set, atomically shared between threads and
 * never owned.
 */
#include <atomic>

#include "Engine/Render.h"

namespace engine {

namespace {
std::atomic<Renderer*> current{nullptr};
}

Renderer* Renderer::Current() { return current.load(); }
void Renderer::SetCurrent(Renderer* renderer) { current.store(renderer); }

}  // namespace engine
