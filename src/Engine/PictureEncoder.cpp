/*
 * Turns a texture's pixels into PNG or JPEG bytes in memory. Each public method hands Encode a
 * lambda around one SDL_image writer, and Encode supplies the surface and stream and copies out
 * what was written.
 */
#include "Engine/PictureEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Surface.h"

namespace engine {

namespace {

// The save callback must return 0 on success and leave the stream open, because Encode still reads
// its position and closes it.
template <typename Save>
std::vector<uint8_t> Encode(const Texture& texture, Save&& save) {
    std::vector<uint8_t> bytes;
    if (texture.Width() == 0 || texture.Height() == 0) return bytes;
    // The surface borrows the texture's pixels without copying; a row is width * 4 bytes.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(texture.Pixels().data()), texture.Width(),
                                                       texture.Height(), 32, texture.Width() * 4,
                                                       SDL_PIXELFORMAT_RGBA8888));
    if (!surface) return bytes;
    // Encoded into a buffer larger than any encoding of the picture, then trimmed.
    std::vector<uint8_t> buffer(static_cast<size_t>(texture.Width()) * texture.Height() * 4 + 65536);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (stream) {
        if (save(surface.get(), stream) == 0) {
            // The stream position after saving is the encoded length.
            const Sint64 written = SDL_RWtell(stream);
            if (written > 0) bytes.assign(buffer.begin(), buffer.begin() + written);
        }
        SDL_RWclose(stream);
    }
    return bytes;
}

}  // namespace

std::vector<uint8_t> PictureEncoder::EncodePng(const Texture& texture) {
    return Encode(texture, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::vector<uint8_t> PictureEncoder::EncodeJpeg(const Texture& texture, int quality) {
    return Encode(texture, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

}  // namespace engine
