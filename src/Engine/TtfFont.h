#pragma once
// A TrueType face opened with SDL_ttf. Every call on a face holds one shared lock, since the
// font library is not safe to use from two threads at once.
#include <string>

#include "Engine/Render.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfFont : public Font {
public:
    // Null when the file cannot be opened as a font.
    static std::shared_ptr<TtfFont> OpenFile(const std::string& path, int pixelSize);
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    int Size() const override { return size_; }
    int LineHeight() const override;
    void Measure(const std::string& utf8, int& width, int& height) const override;
    std::shared_ptr<Texture> Render(const std::string& utf8) const override;

private:
    TtfFont(TTF_Font* font, int size) : font_(font), size_(size) {}
    TTF_Font* font_;
    int size_;
};

}  // namespace engine
