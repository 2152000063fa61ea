#pragma once
// A fixture for tests of the objects on a map: the frame up with a game screen, fonts, a
// recording backend, an own character, a tile map built from text rows, and the classes' shared
// state dropped before and after each test.
#include <memory>
#include <string>
#include <vector>

#include "Commons/Utils.h"
#include "Engine/RecordingRenderer.h"
#include "Entites/ItemMap.h"
#include "Entites/Npc.h"
#include "Entites/NpcManager.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "FrameFixture.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/TextCache.h"
#include "Items/ItemManager.h"
#include "Models/BackgroudEffect.h"
#include "Models/FlyText.h"
#include "Models/Map.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "TileMap.h"

class WorldObjectFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::Renderer::SetCurrent(&recorder);
        // Text reaches the recorder as text rather than as cached pictures.
        TextCache::Clear();
        TextCache::SetEnabled(false);
        GameCanvas::Initialize();
        GameCanvas::w = 1336;
        GameCanvas::h = 768;
        ScreenManager::Instance().Init();
        MyFont::Init();
        Player::me = std::make_shared<Player>();
        Player::me->id = 1;
        Utils::SeedRandom(7);
    }

    void TearDown() override {
        TextCache::Clear();
        TextCache::SetEnabled(true);
        engine::Renderer::SetCurrent(nullptr);
        FrameFixture::TearDown();
    }

    GameScreen& screen() { return *ScreenManager::instance->gameScreen; }

    // A floor map as the current map (see TileMap.h).
    static void SetFloorMap(int columns, int rows, int floorRow) { testmap::BuildFloor(columns, rows, floorRow); }

    // A blank picture of that size; painters are told apart by the sizes they draw.
    static std::shared_ptr<Image> Picture(int w, int h) { return Image::createImage(w, h); }

    // A server icon at hand for the painters.
    static void SetIcon(int id, int w, int h) { GraphicManager::instance().images[id] = Picture(w, h); }

    std::vector<engine::RecordedDraw> Draws(engine::DrawKind kind) const {
        std::vector<engine::RecordedDraw> out;
        for (const auto& draw : recorder.Draws())
            if (draw.kind == kind) out.push_back(draw);
        return out;
    }
    std::vector<engine::RecordedDraw> Pictures() const { return Draws(engine::DrawKind::Texture); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& draw : Draws(engine::DrawKind::Text)) out.push_back(draw.text);
        return out;
    }
    // The picture draws of that width, in order.
    std::vector<engine::RecordedDraw> PicturesOfWidth(int width) const {
        std::vector<engine::RecordedDraw> out;
        for (const auto& draw : Pictures())
            if (draw.textureWidth == width) out.push_back(draw);
        return out;
    }

    engine::RecordingRenderer recorder{1336, 768};
    MyGraphics g;
};
