#include "GraphicCustoms/Image.h"

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Engine/Log.h"
#include "Engine/Resources.h"

std::atomic<int> Image::status{0};
std::shared_ptr<Image> Image::imgTemp;
std::string Image::filenametemp;
std::vector<uint8_t> Image::datatemp;
std::shared_ptr<Image> Image::imgSrcTemp;
int Image::xtemp = 0;
int Image::ytemp = 0;
int Image::wtemp = 0;
int Image::htemp = 0;
int Image::transformtemp = 0;

namespace {

// Guards the hand-off's arguments and result, which two threads touch.
std::mutex& SlotLock() {
    static std::mutex lock;
    return lock;
}

// Status of a slot claimed by a requester that is still writing its arguments.
constexpr int kClaimed = -1;

std::runtime_error MissingResource(const std::string& path) {
    return std::runtime_error("NULL POINTER EXCEPTION AT Image __createImage " + path);
}

bool SizeAllowed(int w, int h) { return w >= 0 && h >= 0 && w <= Image::kMaxSide && h <= Image::kMaxSide; }

}  // namespace

Image::Image() : texture(engine::Texture::Create(1, 1)) {}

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
    auto decoded = engine::Resources::LoadTexture(filename);
    if (!decoded) throw MissingResource(filename);
    return FromTexture(std::move(decoded));
}

std::shared_ptr<Image> Image::createImage(const std::vector<uint8_t>& imageData) { return __createImage(imageData); }

std::shared_ptr<Image> Image::__createImage(const std::vector<uint8_t>& imageData) {
    if (imageData.empty()) return nullptr;
    // The header's size is checked first, so a hostile picture is never decoded into memory.
    int width = 0, height = 0;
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
            const int64_t sx = transform == 2 ? int64_t{x} + w - 1 - i : int64_t{x} + i;
            const int64_t sy = int64_t{y} + j;
            uint32_t pixel = 0;
            if (sx >= 0 && sy >= 0 && sx < from.Width() && sy < from.Height()) {
                pixel = from.GetPixel(static_cast<int>(sx), static_cast<int>(sy));
            }
            copy->SetPixel(i, j, pixel);
        }
    }
    copy->Commit();
    return FromTexture(std::move(copy));
}

std::shared_ptr<Image> Image::createImage(int w, int h) { return __createImage(w, h); }

std::shared_ptr<Image> Image::__createImage(int w, int h) {
    if (!SizeAllowed(w, h)) return nullptr;
    auto image = std::make_shared<Image>();
    image->texture = engine::Texture::Create(std::max(w, 1), std::max(h, 1));
    image->w = w;
    image->h = h;
    setTextureQuality(*image);
    image->texture->Commit();
    return image;
}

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
    for (size_t k = 0; k < count; ++k) {
        const int column = static_cast<int>(k % static_cast<size_t>(w));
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
    image->w = image->texture->Width();
    image->h = image->texture->Height();
    setTextureQuality(*image);
    return image;
}

std::vector<uint8_t> Image::loadData(const std::string& filename) {
    auto bytes = engine::Resources::LoadBytes(filename);
    if (!bytes || bytes->empty()) throw MissingResource(filename);
    engine::Log::Error("CHIEU DAI MANG BYTE IMAGE CREAT = " + std::to_string(bytes->size()));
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

void Image::Update() {
    int code = status.load();
    if (code < 2 || code > 6 || !status.compare_exchange_strong(code, 1)) return;
    std::string filename;
    std::vector<uint8_t> data;
    std::shared_ptr<Image> source;
    int x = 0, y = 0, w = 0, h = 0, transform = 0;
    {
        std::lock_guard<std::mutex> guard(SlotLock());
        filename = filenametemp;
        data = datatemp;
        source = imgSrcTemp;
        x = xtemp;
        y = ytemp;
        w = wtemp;
        h = htemp;
        transform = transformtemp;
    }
    std::shared_ptr<Image> result;
    try {
        switch (code) {
            case 2: result = __createEmptyImage(); break;
            case 3: result = __createImage(filename); break;
            case 4: result = __createImage(data); break;
            case 5: result = __createImage(source, x, y, w, h, transform); break;
            case 6: result = __createImage(w, h); break;
            default: break;
        }
    } catch (const std::exception& failure) {
        // The requester gets null at once instead of waiting out its time.
        engine::Log::Error(failure.what());
        result = nullptr;
    }
    {
        std::lock_guard<std::mutex> guard(SlotLock());
        imgTemp = result;
    }
    int working = 1;
    status.compare_exchange_strong(working, 0);
}

namespace {

bool Claim() {
    int idle = 0;
    return Image::status.compare_exchange_strong(idle, kClaimed);
}

}  // namespace

std::shared_ptr<Image> Image::Request(int code) {
    status.store(code);
    for (int i = 0; i < 500; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (status.load() == 0) break;
    }
    if (status.load() != 0) {
        // Nobody answered in time: free the slot for the next request.
        int open = code;
        if (!status.compare_exchange_strong(open, 0)) status.store(0);
    }
    std::lock_guard<std::mutex> guard(SlotLock());
    return imgTemp;
}

std::shared_ptr<Image> Image::_createEmptyImage() {
    if (!Claim()) return nullptr;
    {
        std::lock_guard<std::mutex> guard(SlotLock());
        imgTemp = nullptr;
    }
    return Request(2);
}

std::shared_ptr<Image> Image::_createImage(const std::string& filename) {
    if (!Claim()) return nullptr;
    {
        std::lock_guard<std::mutex> guard(SlotLock());
        imgTemp = nullptr;
        filenametemp = filename;
    }
    return Request(3);
}

std::shared_ptr<Image> Image::_createImage(const std::vector<uint8_t>& imageData) {
    if (!Claim()) return nullptr;
    {
        std::lock_guard<std::mutex> guard(SlotLock());
        imgTemp = nullptr;
        datatemp = imageData;
    }
    return Request(4);
}

std::shared_ptr<Image> Image::_createImage(const std::shared_ptr<Image>& src, int x, int y, int w, int h,
                                           int transform) {
    if (!Claim()) return nullptr;
    {
        std::lock_guard<std::mutex> guard(SlotLock());
        imgTemp = nullptr;
        imgSrcTemp = src;
        xtemp = x;
        ytemp = y;
        wtemp = w;
        htemp = h;
        transformtemp = transform;
    }
    return Request(5);
}

std::shared_ptr<Image> Image::_createImage(int w, int h) {
    if (!Claim()) return nullptr;
    {
        std::lock_guard<std::mutex> guard(SlotLock());
        imgTemp = nullptr;
        wtemp = w;
        htemp = h;
    }
    return Request(6);
}

void Image::ResetForTests() {
    std::lock_guard<std::mutex> guard(SlotLock());
    status.store(0);
    imgTemp = nullptr;
    filenametemp.clear();
    datatemp.clear();
    imgSrcTemp = nullptr;
    xtemp = ytemp = wtemp = htemp = transformtemp = 0;
}
