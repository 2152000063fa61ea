#pragma once
// A fixture for tests of the panel and its overlays: the widgets' fixture over a private resource
// folder holding the panel's pictures, each of its own size so that a recorded draw tells which
// picture it was, and each of its own colour so that a screenshot shows the layout.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Commands/CmdSkill.h"
#include "Engine/PictureEncoder.h"
#include "Engine/RecordingRenderer.h"
#include "Engine/Resources.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Commons/Utf8.h"
#include "WidgetFixture.h"

namespace panelpics {
// Sizes the tests compute layouts from.
constexpr int kFrameW = 1000, kFrameH = 600;                // Panels/img_bgr
constexpr int kTitleW = 120, kTitleH = 48;                  // Panels/img_title (focus 121 wide)
constexpr int kTitleSelectW = 122, kTitleSelectH = 50;      // Panels/img_title_select (focus 123)
constexpr int kCloseW = 44, kCloseH = 44;                   // Panels/btn_close (focus 45, click 46)
constexpr int kCellW = 64, kCellH = 64;                     // Panels/img_bgr_item
constexpr int kSelectW = 74;                                // Panels/img_click_item
constexpr int kShopW = 380, kShopH = 96;                    // Panels/btn_item_shop (focus 381, click 382)
constexpr int kInfoW = 640, kInfoH = 400;                   // Panels/TabInfos/img_tab_info_item
constexpr int kInfoCloseW = 36;                             // Panels/TabInfos/btn_close
constexpr int kStarW = 20, kStarUseW = 22;                  // Panels/TabInfos/img_star, img_star_use
constexpr int kMiniW = 140, kMiniH = 44;                    // GameCanvas/btn_cmd_mini (focus 141, click 142)
constexpr int kBarW = 800, kBarH = 150;                     // GameScrs/Menus/img_menu_bar
constexpr int kMenuButtonW = 90, kMenuButtonH = 100;        // GameScrs/Menus/img_* (focus 91, click 92)
constexpr int kLightW = 31;                                 // GameScrs/img_light
constexpr int kBagButtonW = 100, kBagButtonH = 40;          // Panels/btn_bag (click 101)
constexpr int kBorderW = 200, kBorderH = 36;                // Panels/img_border_coin
constexpr int kCoinW = 24, kCoinH = 24;                     // Panels/img_coin
constexpr int kDiamondW = 25, kDiamondH = 24;               // Panels/img_diamond
constexpr int kGenderW = 40, kGenderH = 40;                 // Panels/img_gender_<g>, 40 + g wide
constexpr int kWallW = 300, kWallH = 260;                   // Panels/img_wall_bag
constexpr int kSheetW = 420, kSheetH = 300;                 // Panels/img_bgr_info_player
constexpr int kGuideW = 402, kGuideH = 200;                 // Panels/img_bgr_info_upgrade
constexpr int kHintW = 30, kHintH = 20;                     // Panels/img_hint_way
constexpr int kTradeW = 360, kTradeH = 80;                  // Panels/btn_item_trade (focus 361, click 362)
constexpr int kClanRowW = 800, kClanRowH = 90;              // Panels/btn_clan_member (focus 801, click 802)
constexpr int kAddW = 46, kAddH = 36;                       // Panels/btn_add (focus 47, click 48)
constexpr int kAreaW = 130, kAreaH = 70;                    // Panels/img_area
constexpr int kPlateW = 700, kPlateH = 100;                 // Panels/img_bgr_achivement
constexpr int kSmallW = 150, kSmallH = 50;                  // Panels/btn_small (focus 151, click 152)
constexpr int kSkillBgrW = 700;                             // Panels/img_bgr_skill
constexpr int kSlotW = 84;                                  // GameScrs/Skills/img_skill_bgr (click 86)
constexpr int kPotentialW = 400, kPotentialH = 90;          // Panels/img_bgr_potential (focus 401)
constexpr int kPotentialIconW = 60;                         // Panels/img_potential_0 … 3
// The frame's top-left corner, centred on the 1336 × 768 screen.
constexpr int kFrameX = (1336 - kFrameW) / 2;  // 168
constexpr int kFrameY = (768 - kFrameH) / 2;   // 84
}  // namespace panelpics

class PanelFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        const char* old = std::getenv("GAME_RESOURCE_DIR");
        savedResources = old ? old : "";
        setenv("GAME_RESOURCE_DIR", resources.path().c_str(), 1);
        engine::Resources::Reset();
        WritePanelPictures();
        GameScreen::imgLight = GameCanvas::LoadImage("MainImages/GameScrs/img_light");
    }
    void TearDown() override {
        GameScreen::imgLight.reset();
        CmdSkill::ResetForTests();
        Panel::ResetForTests();
        setenv("GAME_RESOURCE_DIR", savedResources.c_str(), 1);
        engine::Resources::Reset();
        WidgetFixture::TearDown();
    }

    // The recorded text draws, all of them or those of one text; the first of one text, or null.
    std::vector<engine::RecordedDraw> TextDraws() const {
        std::vector<engine::RecordedDraw> out;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Text) out.push_back(d);
        return out;
    }
    std::vector<engine::RecordedDraw> TextDraws(const std::u16string& text) const {
        std::vector<engine::RecordedDraw> out;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Text && d.text == Utf8::Encode(text)) out.push_back(d);
        return out;
    }
    const engine::RecordedDraw* TextOf(const std::u16string& text) const {
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Text && d.text == Utf8::Encode(text)) return &d;
        return nullptr;
    }
    // Whether the text was drawn where the font's DrawString at (x, y) with that alignment draws it.
    bool DrewTextAt(const std::u16string& text, int x, int y, const std::shared_ptr<MyFont>& font = MyFont::text_white,
                    int align = 0) {
        engine::RecordingRenderer scratch{1336, 768};
        engine::Renderer::SetCurrent(&scratch);
        MyGraphics probe;
        font->DrawString(probe, text, x, y, align);
        engine::Renderer::SetCurrent(&backend);
        if (scratch.Draws().empty()) return false;
        const engine::RecordedDraw want = scratch.Draws().back();
        for (const auto& d : TextDraws(text))
            if (d.dst.x == want.dst.x && d.dst.y == want.dst.y && d.fontSize == want.fontSize && d.color == want.color)
                return true;
        return false;
    }

    // A w × h picture of one colour (0xRRGGBBAA) at path, ".png" added.
    void WritePicture(const std::string& path, int w, int h, uint32_t rgba = 0x808080FFu) {
        const std::filesystem::path file = resources.path() + "/" + path + ".png";
        std::filesystem::create_directories(file.parent_path());
        auto texture = engine::Texture::Create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) texture->SetPixel(x, y, rgba);
        const auto bytes = engine::PictureEncoder::EncodePng(*texture);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The three pictures of a button: plain, "_focus" one wider, "_click" two wider.
    void WriteButton(const std::string& path, int w, int h, uint32_t rgba) {
        WritePicture(path, w, h, rgba);
        WritePicture(path + "_focus", w + 1, h, rgba | 0x20202000u);
        WritePicture(path + "_click", w + 2, h, rgba & 0xC0C0C0FFu);
    }

    void WritePanelPictures() {
        using namespace panelpics;
        const std::string p = "MainImages/Panels/";
        WritePicture(p + "img_bgr", kFrameW, kFrameH, 0x2B3A55FFu);
        WritePicture(p + "img_title", kTitleW, kTitleH, 0x41507AFFu);
        WritePicture(p + "img_title_focus", kTitleW + 1, kTitleH, 0x5A6A96FFu);
        WritePicture(p + "img_title_select", kTitleSelectW, kTitleSelectH, 0xD08A2EFFu);
        WritePicture(p + "img_title_select_focus", kTitleSelectW + 1, kTitleSelectH, 0xE8A64AFFu);
        WriteButton(p + "btn_close", kCloseW, kCloseH, 0xB03030FFu);
        WritePicture(p + "img_bgr_item", kCellW, kCellH, 0x1C2538FFu);
        WritePicture(p + "img_click_item", kSelectW, kSelectW, 0xF0E060FFu);
        WritePicture(p + "btn_item_shop", kShopW, kShopH, 0x34465FFFu);
        WritePicture(p + "btn_item_shop_focus", kShopW + 1, kShopH, 0x40587AFFu);
        WritePicture(p + "btn_item_shop_click", kShopW + 2, kShopH, 0x283448FFu);
        WritePicture(p + "btn_bag", kBagButtonW, kBagButtonH, 0x3E6E9EFFu);
        WritePicture(p + "btn_bag_click", kBagButtonW + 1, kBagButtonH, 0x2E5E8EFFu);
        WritePicture(p + "img_border_coin", kBorderW, kBorderH, 0x151C2AFFu);
        WritePicture(p + "img_coin", kCoinW, kCoinH, 0xE0C040FFu);
        WritePicture(p + "img_diamond", kDiamondW, kDiamondH, 0x60D0F0FFu);
        WritePicture(p + "img_wall_bag", kWallW, kWallH, 0x26314AFFu);
        WritePicture(p + "img_bgr_info_player", kSheetW, kSheetH, 0x1E2A40FFu);
        WritePicture(p + "img_bgr_info_upgrade", kGuideW, kGuideH, 0x1E2A40FFu);
        WritePicture(p + "img_hint_way", kHintW, kHintH, 0xF0F0F0FFu);
        WriteButton(p + "btn_item_trade", kTradeW, kTradeH, 0x34465FFFu);
        WriteButton(p + "btn_clan_member", kClanRowW, kClanRowH, 0x34465FFFu);
        WriteButton(p + "btn_add", kAddW, kAddH, 0x3A7A3AFFu);
        WritePicture(p + "img_area", kAreaW, kAreaH, 0x4A6A8AFFu);
        WritePicture(p + "img_bgr_achivement", kPlateW, kPlateH, 0x34465FFFu);
        WriteButton(p + "btn_small", kSmallW, kSmallH, 0x3A7A3AFFu);
        WritePicture(p + "img_bgr_skill", kSkillBgrW, 124, 0x30486880u);
        WritePicture("MainImages/GameScrs/Skills/img_skill_bgr", kSlotW, kSlotW, 0x3A5A8AFFu);
        WritePicture("MainImages/GameScrs/Skills/img_skill_bgr_click", kSlotW + 2, kSlotW, 0x2A4A7AFFu);
        WritePicture(p + "img_bgr_potential", kPotentialW, kPotentialH, 0x34465FFFu);
        WritePicture(p + "img_bgr_potential_focus", kPotentialW + 1, kPotentialH, 0x40587AFFu);
        for (int i = 0; i < 4; ++i)
            WritePicture(p + "img_potential_" + std::to_string(i), kPotentialIconW, kPotentialIconW, 0x80C0E0FFu);
        for (int i = 0; i < 4; ++i) WritePicture(p + "img_gender_" + std::to_string(i), 40 + i, 40, 0x70A070FFu);
        const std::string t = p + "TabInfos/";
        WritePicture(t + "img_tab_info_item", kInfoW, kInfoH, 0x22304AFFu);
        WriteButton(t + "btn_close", kInfoCloseW, kInfoCloseW, 0xB03030FFu);
        WritePicture(t + "img_star", kStarW, kStarW, 0x606060FFu);
        WritePicture(t + "img_star_use", kStarUseW, kStarUseW, 0xF0D020FFu);
        WriteButton("MainImages/GameCanvas/btn_cmd_mini", kMiniW, kMiniH, 0x3A7A3AFFu);
        const std::string m = "MainImages/GameScrs/Menus/";
        WritePicture(m + "img_menu_bar", kBarW, kBarH, 0x202838FFu);
        for (const char* name : {"img_player", "img_general", "img_setting", "img_clan", "img_message", "img_exit"})
            WriteButton(m + name, kMenuButtonW, kMenuButtonH, 0x4060A0FFu);
        WritePicture("MainImages/GameScrs/img_light", kLightW, kLightW, 0xFFFF80FFu);
    }

    // A new panel, made the screen manager's.
    std::shared_ptr<Panel> InstallPanel() {
        ScreenManager::Instance();
        auto panel = std::make_shared<Panel>(ScreenManager::instance);
        ScreenManager::instance->panel = panel;
        return panel;
    }

    // Recorded picture draws of that width (each picture has its own).
    std::vector<engine::RecordedDraw> DrawsOfWidth(int width) const {
        std::vector<engine::RecordedDraw> out;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Texture && d.textureWidth == width) out.push_back(d);
        return out;
    }

    // The draw a font makes of a line asked at (0, 0): its position is the offset every text of
    // that font lands at from the asked point, its colour the font's.
    static engine::RecordedDraw TextProbe(const std::shared_ptr<MyFont>& font) {
        engine::RecordingRenderer probe{1336, 768};
        engine::Renderer* current = engine::Renderer::Current();
        engine::Renderer::SetCurrent(&probe);
        MyGraphics probeG;
        font->DrawString(probeG, u"Mây", 0, 0, 0);
        engine::Renderer::SetCurrent(current);
        for (const auto& d : probe.Draws())
            if (d.kind == engine::DrawKind::Text) return d;
        return {};
    }
    static std::pair<float, float> TextOffset(const std::shared_ptr<MyFont>& font) {
        const auto d = TextProbe(font);
        return {d.dst.x, d.dst.y};
    }

    testenv::TempDir resources;
    std::string savedResources;
};
