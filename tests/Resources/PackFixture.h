#pragma once
// Tests of the resource pack the build writes: the frame fixture with the resource folder
// pointing at the pack (the test's environment sets it), nothing remembered missing at the
// start, and the pictures read through the engine as the client reads them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Render.h"
#include "Engine/Resources.h"
#include "Engine/Settings.h"
#include "FrameFixture.h"

class PackFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::Resources::Reset();
    }
    void TearDown() override {
        engine::Resources::Reset();
        FrameFixture::TearDown();
    }

    // The picture at a resource path (without extension), decoded; fails the test when it is
    // not in the pack.
    static std::shared_ptr<engine::Texture> Picture(const std::string& path) {
        auto texture = engine::Resources::LoadTexture(path);
        EXPECT_NE(texture, nullptr) << path << " is not a picture of the pack";
        return texture;
    }
};

struct Size {
    int w, h;
    bool operator==(const Size&) const = default;
};

inline Size SizeOf(const std::string& path) {
    auto texture = engine::Resources::LoadTexture(path);
    return texture ? Size{texture->Width(), texture->Height()} : Size{0, 0};
}

inline void PrintTo(const Size& s, std::ostream* os) { *os << s.w << " x " << s.h; }
