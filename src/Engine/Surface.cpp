/*
 * Frees surfaces here because the header only forward-declares SDL's type.
 */
#include "Engine/Surface.h"

#include <SDL.h>

namespace engine {

void SurfaceFree::operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }

}  // namespace engine
