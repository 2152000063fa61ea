#pragma once
// A picture the client can draw: one engine texture (with its CPU pixel copy) and its size.
// Images come from packaged resources, from PNG/JPEG bytes, or are built in memory.
// Textures are made on the main thread; other threads ask through a one-slot hand-off that
// the main loop serves once per tick (Update).
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render.h"
#include "GraphicCustoms/MyColor.h"

class Image {
public:
    // Largest side, in pixels, of a picture decoded from bytes or built in memory.
    static constexpr int kMaxSide = 4096;

    std::shared_ptr<engine::Texture> texture;
    int w = 0;
    int h = 0;

    // A 1 × 1 texture and size 0 × 0.
    Image();

    // From the packaged image resource at the path (no extension); throws std::runtime_error
    // "NULL POINTER EXCEPTION AT Image __createImage <path>" when there is none.
    static std::shared_ptr<Image> createImage(const std::string& filename);
    // Decoded from PNG or JPEG bytes; null when empty, undecodable or too large.
    static std::shared_ptr<Image> createImage(const std::vector<uint8_t>& imageData);
    // Decoded from imageData[offset .. offset + length - 1]; null when that slice is not inside.
    static std::shared_ptr<Image> createImage(const std::vector<int8_t>& imageData, int offset, int length);
    // A w × h copy of a region of src; transform 2 mirrors it left to right.
    static std::shared_ptr<Image> createImage(const std::shared_ptr<Image>& src, int x, int y, int w, int h,
                                              int transform);
    // A blank (transparent) w × h picture.
    static std::shared_ptr<Image> createImage(int w, int h);
    // A new image sharing img's texture.
    static std::shared_ptr<Image> createImage(const std::shared_ptr<Image>& img);
    // A w × h picture from packed 0xRRGGBB values (top byte ignored), first value at the
    // bottom-left, rows upward.
    static std::shared_ptr<Image> createRGBImage(const std::vector<int32_t>& rgb, int w, int h, bool processAlpha);
    static std::shared_ptr<Image> createEmptyImage();
    static std::shared_ptr<Image> __createImage(const std::string& filename);
    static std::shared_ptr<Image> __createImage(const std::vector<uint8_t>& imageData);
    static std::shared_ptr<Image> __createImage(const std::shared_ptr<Image>& src, int x, int y, int w, int h,
                                                int transform);
    static std::shared_ptr<Image> __createImage(int w, int h);
    static std::shared_ptr<Image> __createEmptyImage();
    // A new image sharing img's texture, sized from that texture.
    static std::shared_ptr<Image> __createImageMini(const std::shared_ptr<Image>& img);

    // Decodes these packaged pictures off the main thread now, ahead of their first draw (a screen
    // about to show); a draw that comes first decodes its picture itself.
    static void DecodeAhead(std::initializer_list<std::shared_ptr<Image>> images);
    // The bytes of a packaged data resource; throws like createImage(path) when missing or empty.
    static std::vector<uint8_t> loadData(const std::string& filename);

    // Point filtering and clamped edges: the engine samples every texture that way already.
    static void setTextureQuality(Image& image);
    static void setTextureQuality(engine::Texture& texture);

    static MyColor setColorFromRBG(int rgb);
    static uint8_t convertSbyteToByte(int8_t value) { return static_cast<uint8_t>(value); }
    static std::vector<uint8_t> convertArrSbyteToArrByte(const std::vector<int8_t>& values);

    static int getImageWidth(const std::shared_ptr<Image>& image) { return image ? image->w : 0; }
    static int getImageHeight(const std::shared_ptr<Image>& image) { return image ? image->h : 0; }
    int GetWidth() const { return w; }
    int GetHeight() const { return h; }

    // How long a requester waits for the main thread's answer.
    static constexpr std::chrono::milliseconds kHandOffWait{2500};
    // The main thread's side of the hand-off, once per game tick.
    static void Update();
    // The requesting side (never the main thread): the same results, made by the main thread;
    // null when another request is open or the main thread does not answer within kHandOffWait.
    // Each requester gets the picture it asked for, never one made for an earlier request.
    static std::shared_ptr<Image> _createEmptyImage();
    static std::shared_ptr<Image> _createImage(const std::string& filename);
    static std::shared_ptr<Image> _createImage(const std::vector<uint8_t>& imageData);
    static std::shared_ptr<Image> _createImage(const std::shared_ptr<Image>& src, int x, int y, int w, int h,
                                               int transform);
    static std::shared_ptr<Image> _createImage(int w, int h);

    // No request holds the hand-off; a request is waiting for the main thread (tests).
    static bool HandOffIdle();
    static bool HandOffWaiting();

private:
    static std::shared_ptr<Image> FromTexture(std::shared_ptr<engine::Texture> texture);
};
