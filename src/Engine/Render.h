#pragma once
// Drawing primitives of the engine: textures with a CPU copy of their pixels, fonts, and
// one backend interface with three implementations (the SDL window, a headless software
// surface whose pixels tests read back, and a recorder that logs every primitive).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

struct FRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const FRect&) const = default;
};

enum Flip : int { FlipNone = 0, FlipHorizontal = 1, FlipVertical = 2 };

// A picture: RGBA pixels kept on the CPU (row-major, 0xRRGGBBAA), uploaded to the backend's
// texture on first draw and again after a Commit. A picture made by DecodeLater knows its size at
// once and decodes its pixels the first time any of them is read or written (on any thread; the
// decode runs once).
class Texture {
public:
    // Largest side a texture may have; guards against absurd allocations.
    static constexpr int kMaxSide = 16384;

    // A texture of the given size, every pixel 0 (transparent).
    static std::shared_ptr<Texture> Create(int width, int height);
    // Decodes PNG or JPEG bytes; null (and a log line) when they do not decode or the picture
    // is larger than maxSide pixels on a side.
    static std::shared_ptr<Texture> Decode(const uint8_t* bytes, size_t length, int maxSide = 4096);
    // The same checks as Decode now (a picture that is not one, too large or cut off gives null
    // and a log line), the pixels decoded when first needed. Should they then fail to decode, the
    // picture stays transparent, a line is logged and onFailure is called once.
    static std::shared_ptr<Texture> DecodeLater(std::vector<uint8_t> bytes, int maxSide = 4096,
                                                std::function<void()> onFailure = {});
    // Decodes these DecodeLater pictures on a thread of their own, in order, so that a first draw
    // that comes later finds them ready (one that comes first decodes its picture, or waits for
    // it, itself). A picture released meanwhile is skipped.
    static void DecodeAhead(const std::vector<std::shared_ptr<Texture>>& textures);
    // Reads the width and height from a PNG or JPEG header without decoding; false when unknown.
    static bool PeekSize(const uint8_t* bytes, size_t length, int& width, int& height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t GetPixel(int x, int y) const;            // 0 outside the picture
    void SetPixel(int x, int y, uint32_t rgba);       // ignored outside the picture
    const std::vector<uint32_t>& Pixels() const {
        Ready();
        return pixels_;
    }
    std::vector<uint32_t>& MutablePixels() {
        Ready();
        return pixels_;
    }
    // False while a DecodeLater picture has not been decoded yet.
    bool IsDecoded() const { return decoded_.load(std::memory_order_acquire); }
    // Marks the CPU pixels as changed so the next draw uploads them.
    void Commit() { ++revision_; }
    // Whether every pixel is fully opaque: worked out once for each revision, by the drawing
    // thread only (a draw of an opaque picture needs no blending and hides what is under it).
    bool Opaque() const;
    uint64_t Revision() const { return revision_; }
    // Backend-owned upload of this texture; released with the texture.
    std::shared_ptr<void> backendData;
    uint64_t backendRevision = ~0ull;

    Texture(int width, int height);
    // A copy is decoded: it holds the pixels of the picture.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);

private:
    // The encoded picture a DecodeLater texture still has to decode.
    struct Pending {
        std::vector<uint8_t> bytes;
        bool png = true;
        std::function<void()> onFailure;
    };
    struct Deferred {};
    Texture(int width, int height, Deferred);
    void Ready() const {
        if (!decoded_.load(std::memory_order_acquire)) std::call_once(decodeOnce_, [this] { DecodePending(); });
    }
    void DecodePending() const;

    int width_;
    int height_;
    mutable std::vector<uint32_t> pixels_;
    uint64_t revision_ = 0;
    mutable uint64_t opaqueRevision_ = ~0ull;
    mutable bool opaque_ = false;
    mutable std::unique_ptr<Pending> pending_;
    mutable std::once_flag decodeOnce_;
    mutable std::atomic<bool> decoded_{true};
};

// A TrueType face at one pixel size. Text is UTF-8 here; the game speaks UTF-16 above.
class Font {
public:
    // Opens a font file; when it cannot be opened, the fallback face (DejaVu Sans) stands in.
    // Null only when neither opens.
    static std::shared_ptr<Font> Open(const std::string& path, int pixelSize);
    virtual ~Font() = default;
    virtual int Size() const = 0;
    virtual int LineHeight() const = 0;
    // Width and height in pixels of one line of text.
    virtual void Measure(const std::string& utf8, int& width, int& height) const = 0;
    // White text on transparent pixels, to be tinted when drawn; null for empty text.
    virtual std::shared_ptr<Texture> Render(const std::string& utf8) const = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the source rectangle of the texture into dst, flipped, then turned by angle
    // degrees clockwise about pivot (relative to dst's top-left), tinted and alpha blended.
    virtual void DrawTexture(Texture& texture, const Rect& src, const FRect& dst, int flip = FlipNone,
                             double angle = 0, float pivotX = 0, float pivotY = 0,
                             Color tint = Color{}) = 0;
    virtual void FillRect(const FRect& rect, Color color) = 0;
    // Restricts drawing to the rectangle; null removes the clip.
    virtual void SetClip(const Rect* clip) = 0;
    virtual void DrawText(const Font& font, const std::string& utf8, float x, float y, Color color) = 0;
    virtual void Clear(Color color) = 0;
    virtual void Present() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // The backend that the game draws through.
    static Renderer* Current();
    static void SetCurrent(Renderer* renderer);
};

}  // namespace engine
