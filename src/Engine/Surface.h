#pragma once
// An SDL surface freed exactly once, when its holder goes, on every path out of the code that
// made it.
#include <memory>

struct SDL_Surface;

namespace engine {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const noexcept;
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace engine
