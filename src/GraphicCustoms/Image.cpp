/*
 * Builds pictures from packaged files, encoded bytes, regions of other pictures, packed colours or
 * a blank size, and lets other threads have them built on the main thread. The double-underscore
 * functions do the work on the thread that calls them. The single-underscore ones pack their
 * arguments into an ImageRequest, hand it to one shared slot and block until Update runs the
 * matching builder. A missing packaged file throws when built directly; through the slot the
 * failure is logged and the requester gets null.
 */
#include "GraphicCustoms/Image.h"

#include <chrono>
#include <stdexcept>

#include "Commons/MainThreadHandOff.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"

namespace {

// Returned rather than thrown here, so the file loader and loadData report a missing resource in
// the same words.
std::runtime_error MissingResource(const std::string& path) {
    return std::runtime_error("NULL POINTER EXCEPTION AT Image __createImage " + path);
}

// Zero passes, so a blank 0 × 0 picture can be made; the region copy, which needs pixels, rejects
// zero itself.
bool SizeAllowed(int w, int h) { return w >= 0 && h >= 0 && w <= Image::kMaxSide && h <= Image::kMaxSide; }

}  // namespace

Image::Image() : texture(engine::Texture::Create(1, 1)) {}

// The texture must not be null, since its size is read here; the loaders check theirs before
// calling.
std::shared_ptr<Image> Image::FromTexture(std::shared_ptr<engine::Texture> loaded) {
    auto image = std::make_shared<Image>();
    image->texture = std::move(loaded);
    image->w = image->texture->Width();
    image->h = image->texture->Height();
    setTextureQuality(*image);
    return image;
}

// ---- Creation ---------------------------------------------------------------------------

std::shared_ptr<Image> Image::createImage(const std::string& filename) { return __createImage(filename); }

std::shared_ptr<Image> Image::__createImage(const std::string& filename) {
    // Decoded when first drawn: a screen's pictures cost nothing until it shows.
    auto decoded = engine::Resources::LoadTextureLater(filename);
    if (!decoded) throw MissingResource(filename);
    return FromTexture(std::move(decoded));
}

std::shared_ptr<Image> Image::createImage(const std::vector<uint8_t>& imageData) { return __createImage(imageData); }

std::shared_ptr<Image> Image::__createImage(const std::vector<uint8_t>& imageData) {
    if (imageData.empty()) return nullptr;
    // The header's size is checked first, so a hostile picture is never decoded into memory.
    int width = 0, height = 0;
    // When PeekSize returns false the size test is skipped and Decode, which is given the same
    // limit, decides.
    if (engine::Texture::PeekSize(imageData.data(), imageData.size(), width, height) &&
        (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)) {
        engine::Log::Warning("image refused: " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels is larger than allowed");
        return nullptr;
    }
    auto decoded = engine::Texture::Decode(imageData.data(), imageData.size(), kMaxSide);
    if (!decoded) return nullptr;
    return FromTexture(std::move(decoded));
}

std::shared_ptr<Image> Image::createImage(const std::vector<int8_t>& imageData, int offset, int length) {
    if (offset < 0 || length <= 0) return nullptr;
    // Added in 64 bits because offset + length can overflow an int. The slice may end exactly at
    // the end of the data: offset 6 with length 4 needs 10 bytes.
    if (static_cast<int64_t>(offset) + length > static_cast<int64_t>(imageData.size())) return nullptr;
    std::vector<uint8_t> slice(length);
    for (int i = 0; i < length; ++i) slice[i] = convertSbyteToByte(imageData[offset + i]);
    return __createImage(slice);
}

std::shared_ptr<Image> Image::createImage(const std::shared_ptr<Image>& src, int x, int y, int w, int h,
                                          int transform) {
    return __createImage(src, x, y, w, h, transform);
}

std::shared_ptr<Image> Image::__createImage(const std::shared_ptr<Image>& src, int x, int y, int w, int h,
                                            int transform) {
    if (!src || !src->texture || w <= 0 || h <= 0 || !SizeAllowed(w, h)) return nullptr;
    const engine::Texture& from = *src->texture;
    auto copy = engine::Texture::Create(w, h);
    // Pixels outside the source read as transparent, so the copy never leaves it.
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // With x = 10 and w = 4, transform 2 reads columns 13, 12, 11, 10; other values read
            // 10 to 13. The 64-bit sums keep a large x or y from overflowing before the bounds
            // test.
            const int64_t sx = transform == 2 ? int64_t{x} + w - 1 - i : int64_t{x} + i;
            const int64_t sy = int64_t{y} + j;
            uint32_t pixel = 0;
            if (sx >= 0 && sy >= 0 && sx < from.Width() && sy < from.Height()) {
                pixel = from.GetPixel(static_cast<int>(sx), static_cast<int>(sy));
            }
            copy->SetPixel(i, j, pixel);
        }
    }
    // One Commit after the last pixel covers the whole copy.
    copy->Commit();
    return FromTexture(std::move(copy));
}

std::shared_ptr<Image> Image::createImage(int w, int h) { return __createImage(w, h); }

std::shared_ptr<Image> Image::__createImage(int w, int h) {
    if (!SizeAllowed(w, h)) return nullptr;
    auto image = std::make_shared<Image>();
    // The texture is at least 1 × 1 while w and h keep the size asked for, so a 0 × 5 picture has
    // a 1 × 5 texture and reports a width of 0.
    image->texture = engine::Texture::Create(std::max(w, 1), std::max(h, 1));
    image->w = w;
    image->h = h;
    setTextureQuality(*image);
    image->texture->Commit();
    return image;
}

// No pixels are copied: a later SetPixel through either image changes both. The size comes from
// img, which can differ from the texture's own.
std::shared_ptr<Image> Image::createImage(const std::shared_ptr<Image>& img) {
    if (!img || !img->texture) return nullptr;
    auto image = std::make_shared<Image>();
    image->texture = img->texture;
    image->w = img->w;
    image->h = img->h;
    image->texture->Commit();
    return image;
}

std::shared_ptr<Image> Image::createRGBImage(const std::vector<int32_t>& rgb, int w, int h, bool /*processAlpha*/) {
    auto image = __createImage(w, h);
    if (!image) return nullptr;
    // Values run along the rows from the bottom-left corner upwards; a short array leaves the
    // rest transparent.
    const size_t count = std::min(rgb.size(), static_cast<size_t>(w) * static_cast<size_t>(h));
    // With w or h at 0 the count is 0, so the divisions by w in the loop are never reached.
    for (size_t k = 0; k < count; ++k) {
        const int column = static_cast<int>(k % static_cast<size_t>(w));
        // For a 4 × 3 picture, value 0 lands in column 0 of row 2, the bottom one, and value 5 in
        // column 1 of row 1.
        const int row = h - 1 - static_cast<int>(k / static_cast<size_t>(w));
        image->texture->SetPixel(column, row, setColorFromRBG(rgb[k]).ToPixel());
    }
    image->texture->Commit();
    return image;
}

std::shared_ptr<Image> Image::createEmptyImage() { return __createEmptyImage(); }

std::shared_ptr<Image> Image::__createEmptyImage() { return std::make_shared<Image>(); }

std::shared_ptr<Image> Image::__createImageMini(const std::shared_ptr<Image>& img) {
    if (!img || !img->texture) return nullptr;
    auto image = std::make_shared<Image>();
    image->texture = img->texture;
    // Unlike createImage(img), the size is read from the texture, so a picture made as 0 × 0 comes
    // out as 1 × 1 here.
    image->w = image->texture->Width();
    image->h = image->texture->Height();
    setTextureQuality(*image);
    return image;
}

void Image::DecodeAhead(std::initializer_list<std::shared_ptr<Image>> images) {
    std::vector<std::shared_ptr<engine::Texture>> textures;
    for (const auto& image : images)
        if (image) textures.push_back(image->texture);
    engine::Texture::DecodeAhead(textures);
}

std::vector<uint8_t> Image::loadData(const std::string& filename) {
    auto bytes = engine::Resources::LoadBytes(filename);
    // Missing and empty count as the same failure, so a returned array holds at least one byte.
    if (!bytes || bytes->empty()) throw MissingResource(filename);
    engine::Log::Error("CHIEU DAI MANG BYTE IMAGE CREAT = " + std::to_string(bytes->size()));
    // The explicit move is needed: *bytes is not itself a local variable, so returning it plainly
    // would copy the array.
    return std::move(*bytes);
}

void Image::setTextureQuality(Image& image) {
    if (image.texture) setTextureQuality(*image.texture);
}

void Image::setTextureQuality(engine::Texture& /*texture*/) {
    // Every backend samples nearest-pixel with clamped edges, so pixel art stays sharp.
}

MyColor Image::setColorFromRBG(int rgb) { return MyColor::FromRgb(rgb); }

std::vector<uint8_t> Image::convertArrSbyteToArrByte(const std::vector<int8_t>& values) {
    std::vector<uint8_t> out(values.size());
    for (size_t i = 0; i < values.size(); ++i) out[i] = convertSbyteToByte(values[i]);
    return out;
}

// ---- Hand-off to the main thread ------------------------------------------------------

namespace {

// What a requester asks the main thread to make; the code names the kind of picture.
struct ImageRequest {
    enum Code { kEmpty = 2, kFile = 3, kBytes = 4, kRegion = 5, kBlank = 6 };
    // _createEmptyImage relies on this default and sends a request with nothing set.
    Code code = kEmpty;
    std::string filename;
    // The request holds its own copy of the bytes and a share of the source image, so the main
    // thread does not read through references into the requester's stack.
    std::vector<uint8_t> data;
    std::shared_ptr<Image> source;
    int x = 0, y = 0, w = 0, h = 0, transform = 0;
};

using ImageHandOff = MainThreadHandOff<ImageRequest, std::shared_ptr<Image>>;

ImageHandOff& Slot() {
    // Created on first use; C++ guarantees a single construction even when several threads arrive
    // together.
    static ImageHandOff slot;
    return slot;
}

// Only one request is open at a time: a second gets null at once.
std::shared_ptr<Image> Ask(ImageRequest request) {
    // The zero is the wait for a taken slot, kHandOffWait the wait for the answer. The call
    // blocks, so on the main thread it would hold up the very Update it waits for.
    auto reply = Slot().Ask(std::move(request), std::chrono::steady_clock::duration::zero(), Image::kHandOffWait);
    return reply.answer;
}

}  // namespace

void Image::Update() {
    // Uses the building functions only; a single-underscore call from here would wait on the slot
    // now being served.
    Slot().Serve([](ImageRequest request) -> std::shared_ptr<Image> {
        try {
            switch (request.code) {
                case ImageRequest::kEmpty: return __createEmptyImage();
                case ImageRequest::kFile: return __createImage(request.filename);
                case ImageRequest::kBytes: return __createImage(request.data);
                case ImageRequest::kRegion:
                    return __createImage(request.source, request.x, request.y, request.w, request.h,
                                         request.transform);
                case ImageRequest::kBlank: return __createImage(request.w, request.h);
            }
        } catch (const std::exception& failure) {
            // The requester gets null at once instead of waiting out its time.
            engine::Log::Error(failure.what());
        }
        // Reached after a caught exception, since each code in the switch returns by itself.
        return nullptr;
    });
}

std::shared_ptr<Image> Image::_createEmptyImage() { return Ask(ImageRequest{}); }

std::shared_ptr<Image> Image::_createImage(const std::string& filename) {
    ImageRequest request;
    request.code = ImageRequest::kFile;
    request.filename = filename;
    return Ask(std::move(request));
}

std::shared_ptr<Image> Image::_createImage(const std::vector<uint8_t>& imageData) {
    ImageRequest request;
    request.code = ImageRequest::kBytes;
    request.data = imageData;
    return Ask(std::move(request));
}

std::shared_ptr<Image> Image::_createImage(const std::shared_ptr<Image>& src, int x, int y, int w, int h,
                                           int transform) {
    ImageRequest request;
    request.code = ImageRequest::kRegion;
    request.source = src;
    request.x = x;
    request.y = y;
    request.w = w;
    request.h = h;
    request.transform = transform;
    return Ask(std::move(request));
}

std::shared_ptr<Image> Image::_createImage(int w, int h) {
    ImageRequest request;
    request.code = ImageRequest::kBlank;
    request.w = w;
    request.h = h;
    return Ask(std::move(request));
}

bool Image::HandOffIdle() { return Slot().Idle() && !Slot().HasWaiting(); }

bool Image::HandOffWaiting() { return Slot().HasWaiting(); }
