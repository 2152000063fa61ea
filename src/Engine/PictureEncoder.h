#pragma once
// Encodes a texture as PNG or JPEG bytes (tests and tools make their sample pictures with it).
#include <cstdint>
#include <vector>

#include "Engine/Render.h"

namespace engine {

class PictureEncoder {
public:
    // Empty when the picture cannot be encoded.
    static std::vector<uint8_t> EncodePng(const Texture& texture);
    static std::vector<uint8_t> EncodeJpeg(const Texture& texture, int quality = 90);
};

}  // namespace engine
