#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>

#include "Engine/BackgroundJobs.h"
#include "Engine/Log.h"
#include "Engine/Render.h"
#include "Engine/Surface.h"

namespace engine {

namespace {

constexpr int kMaxTextureSide = Texture::kMaxSide;
// Most scans a JPEG picture may have (see JpegProblem).
constexpr int kMaxJpegScans = 100;

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t ReadBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool IsPng(const uint8_t* bytes, size_t length) {
    return length >= 8 && std::memcmp(bytes, kPngSignature, 8) == 0;
}

bool IsJpeg(const uint8_t* bytes, size_t length) {
    return length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool PeekPng(const uint8_t* bytes, size_t length, int& width, int& height) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (length < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = ReadBigEndian32(bytes + 16);
    const uint32_t h = ReadBigEndian32(bytes + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Walks the markers up to the first frame header. Returns the offset of the first scan
// through scanStart when found before the frame header's end is reached.
bool PeekJpeg(const uint8_t* bytes, size_t length, int& width, int& height, size_t* scanStart) {
    size_t pos = 2;
    bool haveSize = false;
    while (pos + 4 <= length) {
        if (bytes[pos] != 0xFF) return false;
        uint8_t marker = bytes[pos + 1];
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        pos += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9) return false;                                   // end before any frame
        if (pos + 2 > length) return false;
        const size_t segment = (size_t(bytes[pos]) << 8) | bytes[pos + 1];
        if (segment < 2 || pos + segment > length) return false;
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame && !haveSize) {
            if (segment < 7) return false;
            const int h = (bytes[pos + 3] << 8) | bytes[pos + 4];
            const int w = (bytes[pos + 5] << 8) | bytes[pos + 6];
            if (w == 0 || h == 0) return false;
            width = w;
            height = h;
            haveSize = true;
            if (!scanStart) return true;
        }
        if (marker == 0xDA) {
            if (!haveSize) return false;
            *scanStart = pos + segment;
            return true;
        }
        pos += segment;
    }
    return false;
}

// True when every PNG chunk lies inside the bytes up to and including IEND.
bool PngIsComplete(const uint8_t* bytes, size_t length) {
    size_t pos = 8;
    while (pos + 12 <= length) {
        const size_t chunk = ReadBigEndian32(bytes + pos);
        if (chunk > length - pos - 12) return false;
        if (std::memcmp(bytes + pos + 4, "IEND", 4) == 0) return true;
        pos += 12 + chunk;
    }
    return false;
}

// Why the JPEG picture is refused, or null when it may be decoded: the end-of-image marker
// must follow the first scan, since the decoder fills a cut-off picture with grey instead of
// failing; and there may be at most kMaxJpegScans scans, since every scan of a progressive
// picture passes over the whole picture again and a scan can be a few bytes long, so a small
// file of thousands of scans would keep the decoder busy for many seconds (real encoders
// write about ten).
const char* JpegProblem(const uint8_t* bytes, size_t length) {
    constexpr const char* kCutOff = "the data is cut off";
    int w = 0, h = 0;
    size_t scan = 0;
    if (!PeekJpeg(bytes, length, w, h, &scan)) return kCutOff;
    int scans = 1;
    // Inside the coded data a 0xFF byte is always followed by 0 or a marker, so this finds
    // only real markers.
    for (size_t i = scan; i + 1 < length; ++i) {
        if (bytes[i] != 0xFF) continue;
        if (bytes[i + 1] == 0xD9) return nullptr;
        if (bytes[i + 1] == 0xDA && ++scans > kMaxJpegScans) return "it has too many scans";
    }
    return kCutOff;
}

void InitImageLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
    if (width < 0 || height < 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
        throw std::invalid_argument("texture size out of range: " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
}

Texture::Texture(const Texture& other)
    : backendData(other.backendData),
      backendRevision(other.backendRevision),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.Pixels()),
      revision_(other.revision_) {}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    const std::vector<uint32_t>& pixels = other.Pixels();
    // What this one still had to decode is replaced: it is never decoded now.
    if (!IsDecoded()) std::call_once(decodeOnce_, [this] {
            pending_.reset();
            decoded_.store(true, std::memory_order_release);
        });
    backendData = other.backendData;
    backendRevision = other.backendRevision;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = pixels;
    revision_ = other.revision_;
    return *this;
}

std::shared_ptr<Texture> Texture::Create(int width, int height) { return std::make_shared<Texture>(width, height); }

uint32_t Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    Ready();
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

bool Texture::Opaque() const {
    if (opaqueRevision_ != revision_) {
        Ready();  // a picture decoded later is judged by its decoded pixels
        opaque_ = true;
        for (uint32_t pixel : pixels_)
            if ((pixel & 0xFFu) != 0xFFu) {
                opaque_ = false;
                break;
            }
        opaqueRevision_ = revision_;
    }
    return opaque_;
}

void Texture::SetPixel(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Ready();
    pixels_[static_cast<size_t>(y) * width_ + x] = rgba;
}

bool Texture::PeekSize(const uint8_t* bytes, size_t length, int& width, int& height) {
    if (!bytes) return false;
    if (IsPng(bytes, length)) return PeekPng(bytes, length, width, height);
    if (IsJpeg(bytes, length)) return PeekJpeg(bytes, length, width, height, nullptr);
    return false;
}

namespace {

// Why the bytes cannot become a picture of at most maxSide pixels a side, or null (width, height
// and png then set). Everything but the decode itself.
std::string Refusal(const uint8_t* bytes, size_t length, int maxSide, int& width, int& height, bool& png) {
    if (!Texture::PeekSize(bytes, length, width, height))
        return "not a PNG or JPEG picture (" + std::to_string(length) + " bytes)";
    if (width > maxSide || height > maxSide || width > kMaxTextureSide || height > kMaxTextureSide)
        return std::to_string(width) + "x" + std::to_string(height) + " is larger than " + std::to_string(maxSide) +
               " pixels on a side";
    png = IsPng(bytes, length);
    const char* problem = png ? (PngIsComplete(bytes, length) ? nullptr : "the data is cut off")
                              : JpegProblem(bytes, length);
    if (problem) return problem;
    if (length > static_cast<size_t>(INT32_MAX)) return "it is too long";
    return {};
}

// Decodes checked bytes of a width x height picture into pixels (already of that size); false
// and a log line when they do not decode.
bool DecodeInto(const uint8_t* bytes, size_t length, bool png, int width, int height, std::vector<uint32_t>& pixels) {
    InitImageLibrary();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(length));
    if (!stream) return false;
    Surface decoded(IMG_LoadTyped_RW(stream, 1, png ? "PNG" : "JPG"));
    if (!decoded) {
        Log::Warning(std::string("picture does not decode: ") + IMG_GetError());
        return false;
    }
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    decoded.reset();
    if (!rgba) {
        Log::Warning(std::string("picture does not convert: ") + SDL_GetError());
        return false;
    }
    if (rgba->w != width || rgba->h != height) {
        Log::Warning("picture refused: decoded size differs from its header");
        return false;
    }
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&pixels[static_cast<size_t>(y) * width], rows + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(width) * 4);
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(const uint8_t* bytes, size_t length, int maxSide) {
    int width = 0, height = 0;
    bool png = true;
    const std::string refusal = Refusal(bytes, length, maxSide, width, height, png);
    if (!refusal.empty()) {
        Log::Warning("picture refused: " + refusal);
        return nullptr;
    }
    auto texture = Create(width, height);
    if (!DecodeInto(bytes, length, png, width, height, texture->pixels_)) return nullptr;
    texture->Commit();
    return texture;
}

Texture::Texture(int width, int height, Deferred) : width_(width), height_(height) { decoded_ = false; }

std::shared_ptr<Texture> Texture::DecodeLater(std::vector<uint8_t> bytes, int maxSide, std::function<void()> onFailure) {
    int width = 0, height = 0;
    bool png = true;
    const std::string refusal = Refusal(bytes.data(), bytes.size(), maxSide, width, height, png);
    if (!refusal.empty()) {
        Log::Warning("picture refused: " + refusal);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(width, height, Deferred{}));
    texture->pending_ = std::make_unique<Pending>(Pending{std::move(bytes), png, std::move(onFailure)});
    // As Decode's picture: committed once, so the first draw uploads it.
    texture->Commit();
    return texture;
}

namespace {
BackgroundJobs& Decoding() {
    static BackgroundJobs jobs;
    return jobs;
}
}  // namespace

void Texture::DecodeAhead(const std::vector<std::shared_ptr<Texture>>& textures) {
    for (const auto& texture : textures) {
        if (!texture || texture->IsDecoded()) continue;
        Decoding().Add([weak = std::weak_ptr<Texture>(texture)] {
            if (auto ahead = weak.lock()) ahead->Ready();
        });
    }
}

void Texture::DecodePending() const {
    std::unique_ptr<Pending> pending = std::move(pending_);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u);
    if (!DecodeInto(pending->bytes.data(), pending->bytes.size(), pending->png, width_, height_, pixels_)) {
        // A half-written picture never shows: it stays transparent.
        std::fill(pixels_.begin(), pixels_.end(), 0u);
        if (pending->onFailure) pending->onFailure();
    }
    decoded_.store(true, std::memory_order_release);
}

}  // namespace engine
