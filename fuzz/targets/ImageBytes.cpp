// Pictures from bytes, as the server sends icons and images: PNG or JPEG, or anything else.
#include <vector>

#include "Engine/Render.h"
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "GraphicCustoms/Image.h"

FUZZ_TARGET(image) {
    fuzz::Setup();
    std::vector<uint8_t> bytes(data, data + size);
    auto image = Image::createImage(bytes);
    // Bytes that give no picture are an accepted outcome; the checks below apply only to decoded
    // ones.
    if (!image) return 0;
    fuzz::Check(image->w > 0 && image->h > 0 && image->w <= Image::kMaxSide && image->h <= Image::kMaxSide,
                "decoded picture of a refused size");
    // The texture pointer is tested before its use, and the cast makes the product size_t
    // arithmetic: 3 by 2 needs 6 pixels.
    fuzz::Check(image->texture && image->texture->Width() == image->w && image->texture->Height() == image->h &&
                    image->texture->Pixels().size() == static_cast<size_t>(image->w) * image->h,
                "picture size differs from its texture");
    int w = 0, h = 0;
    // The sizes are compared only once PeekSize has succeeded.
    fuzz::Check(engine::Texture::PeekSize(bytes.data(), bytes.size(), w, h) && w == image->w && h == image->h,
                "picture size differs from its header");
    return 0;
}
