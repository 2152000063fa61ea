// The first screens as a player sees them with the pack, painted headless on the software
// backend and written as PNGs under the build folder (frames/) for a person to look at: the
// splash screen, the server list and the login screen each show their pictures, not a black
// window.
#include <filesystem>
#include <fstream>

#include "Commands/Command.h"
#include "Commands/ItemPanel.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Engine/PictureEncoder.h"
#include "Engine/Platform.h"
#include "Engine/SoftwareRenderer.h"
#include "Games/GameCanvas.h"
#include "Games/Main.h"
#include "GraphicCustoms/MyGraphics.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Models/Map.h"
#include "Screens/GameScreen.h"
#include "PackFixture.h"
#include "Entites/MonsterPet.h"
#include "Entites/Player.h"
#include "GraphicCustoms/MyFont.h"
#include "Items/ItemOption.h"
#include "Models/Clan.h"
#include "TableFixtures.h"
#include "InputCustoms/TextField.h"
#include "Models/TabPanel.h"
#include "Networks/ServerManager.h"
#include "Screens/CreatePlayerScreen.h"
#include "Screens/LoginScreen.h"
#include "Screens/Panel.h"
#include "Screens/SplashScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/ServerListScreen.h"

namespace {

constexpr int kW = 1336, kH = 768;

struct Rgb {
    int r, g, b;
};
Rgb ColourOf(uint32_t p) { return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)}; }
bool IsBlack(uint32_t p) {
    const Rgb c = ColourOf(p);
    return c.r < 8 && c.g < 8 && c.b < 8;
}
bool IsCloudWhite(uint32_t p) {
    const Rgb c = ColourOf(p);
    return c.r > 225 && c.g > 225 && c.b > 225;
}
bool IsPale(uint32_t p) {
    const Rgb c = ColourOf(p);
    return c.r > 170 && c.g > 180 && c.b > 200;
}
bool IsSkyBlue(uint32_t p) {
    const Rgb c = ColourOf(p);
    return c.b > 150 && c.b > c.r + 40;
}

// How many pixels of a rectangle of the frame pass a test.
int Count(const engine::Texture& frame, int x0, int y0, int x1, int y1, bool (*test)(uint32_t)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(frame.GetPixel(x, y)) ? 1 : 0;
    return n;
}

// Whether a pixel of the frame shows the pack picture's pixel there (the picture drawn 1:1,
// nearly opaque at that point).
bool Shows(const engine::Texture& frame, int x, int y, const std::string& picture, int px, int py) {
    auto texture = engine::Resources::LoadTexture(picture);
    if (!texture) return false;
    const Rgb a = ColourOf(frame.GetPixel(x, y)), b = ColourOf(texture->GetPixel(px, py));
    return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
}

class PackScreens : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        engine::Platform::SetResolution(kW, kH, false);
        engine::Renderer::SetCurrent(&backend);
        for (int i = 0; i < 10; ++i) main.OnFixedTick();
        ASSERT_NE(ScreenManager::instance, nullptr);
    }
    void TearDown() override {
        engine::Renderer::SetCurrent(nullptr);
        PackFixture::TearDown();
    }

    // One repaint of the frame, read back, and written as frames/<name>.png.
    engine::Texture Frame(const std::string& name) {
        backend.Clear(engine::Color{0, 0, 0, 255});
        main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
        return Capture(name);
    }
    engine::Texture Capture(const std::string& name) {
        engine::Texture frame(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) frame.SetPixel(x, y, backend.ReadPixel(x, y));
        const auto png = engine::PictureEncoder::EncodePng(frame);
        EXPECT_FALSE(png.empty());
        const std::filesystem::path folder = GAME_FRAME_DIR;
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / ("pack_" + name + ".png"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        EXPECT_TRUE(out.good()) << name;
        return frame;
    }

    // The shared background: the sky over the whole screen, the lower clouds along the bottom,
    // the upper clouds along the top, and the web site and version in the top-right corner.
    void ExpectBackground(const engine::Texture& frame) {
        EXPECT_EQ(Count(frame, 0, 0, kW, kH, IsBlack), 0) << "black left uncovered";
        EXPECT_GT(Count(frame, 0, 250, kW, 520, IsSkyBlue), kW * 270 / 2) << "no sky";
        EXPECT_GT(Count(frame, 0, kH - 120, kW, kH, IsCloudWhite), kW * 120 / 10) << "no lower clouds";
        EXPECT_GT(Count(frame, 0, 0, kW, 140, IsPale), kW * 140 / 20) << "no upper clouds";
    }

    engine::SoftwareRenderer backend{kW, kH};
    Main main;
};

TEST_F(PackScreens, SplashScreenShowsTheWaitBoxAndTheLoadingAnimation) {
    ASSERT_EQ(ScreenManager::instance->currentScreen, static_cast<MyScreen*>(ScreenManager::instance->splashScreen.get()));
    const engine::Texture frame = Frame("splash");
    // Black around a box in the middle of the screen, the box filled, a gold dot turning in it.
    const Size wait = SizeOf("MainImages/ScreenManagers/img_wait");
    const int x0 = kW / 2 - wait.w / 2, y0 = kH / 2 - wait.h / 2;
    EXPECT_TRUE(IsBlack(frame.GetPixel(5, 5)));
    EXPECT_TRUE(IsBlack(frame.GetPixel(x0 - 5, kH / 2)));
    const int box = wait.w * wait.h;
    EXPECT_GT(box - Count(frame, x0, y0, x0 + wait.w, y0 + wait.h, IsBlack), box * 3 / 4);
    auto gold = [](uint32_t p) {
        const Rgb c = ColourOf(p);
        return c.r > 200 && c.g > 150 && c.b < 140;
    };
    EXPECT_GT(Count(frame, x0, y0, x0 + wait.w, y0 + wait.h, gold), 100);
}

// The server list with three servers: one row of standard buttons, each with its name.
TEST_F(PackScreens, ServerListScreenShowsTheSkyTheCloudsAndAButtonPerServer) {
    ServerManager::instance->servers = {{u"Mây 1", "127.0.0.1", 1707}, {u"Mây 2", "127.0.0.1", 1708},
                                        {u"Sao Mai 3", "127.0.0.1", 1709}};
    ServerListScreen& screen = *ScreenManager::instance->GetServerListScreen();
    screen.SwitchToMe();
    const engine::Texture frame = Frame("server_list");
    ExpectBackground(frame);
    // The texts top right are drawn in the white face over the sky.
    EXPECT_GT(Count(frame, kW - 300, 0, kW, 60, IsCloudWhite), 100);
    ASSERT_EQ(screen.servers.size(), 3u);
    for (const auto& button : screen.servers) {
        SCOPED_TRACE(button->x);
        EXPECT_EQ((Size{button->w, button->h}), (Size{220, 65}));
        EXPECT_TRUE(Shows(frame, button->x + 12, button->y + button->h / 2, "MainImages/GameCanvas/btn_cmd", 12, button->h / 2));
        EXPECT_GT(Count(frame, button->x, button->y, button->x + button->w, button->y + button->h, IsCloudWhite), 40);
    }
}

// The login screen once the data tables are current: the logo, the box with its two fields,
// the two buttons below it, the server line and the clear-data button.
TEST_F(PackScreens, LoginScreenShowsItsBoxFieldsAndButtons) {
    for (auto& done : ServerManager::instance->isUpdateCompleted) done = true;
    LoginScreen& screen = *ScreenManager::instance->loginScreen;
    screen.SwitchToMe();
    const engine::Texture frame = Frame("login");
    const std::string dir = "MainImages/Logins/";
    const Size popup = SizeOf(dir + "popup_login"), logo = SizeOf("MainImages/ScreenManagers/img_logo");
    const int boxLeft = kW / 2 - popup.w / 2, boxTop = screen.y - 30;
    EXPECT_TRUE(Shows(frame, boxLeft + 20, boxTop + popup.h - 20, dir + "popup_login", 20, popup.h - 20));
    EXPECT_TRUE(Shows(frame, kW / 2, boxTop - logo.h + 60, "MainImages/ScreenManagers/img_logo", logo.w / 2, 60));
    for (const auto& field : {screen.tfUser, screen.tfPass})
        EXPECT_TRUE(Shows(frame, field->x + field->w - 60, field->y + field->h / 2, dir + "input_login", field->w - 60, field->h / 2));
    for (const auto& button : {screen.cmdLogin, screen.cmdRegister}) {
        EXPECT_TRUE(Shows(frame, button->x + 12, button->y + button->h / 2, dir + "btn_login", 12, button->h / 2));
        EXPECT_GT(Count(frame, button->x, button->y, button->x + button->w, button->y + button->h, IsCloudWhite), 40);
    }
    const Command& clear = *screen.cmdClearData;
    EXPECT_TRUE(Shows(frame, clear.x + 12, clear.y + clear.h / 2, dir + "btn_clear_data", 12, clear.h / 2));
    const Command& select = *screen.cmdSelectServer;
    EXPECT_TRUE(Shows(frame, select.x + 8, select.y + select.h / 2, dir + "btn_select_server", 8, select.h / 2));
}

// The login screen with the OK dialog of an empty account name open over it: the dialog's box
// and its button, with their texts, stand out from the background.
TEST_F(PackScreens, LoginScreenShowsTheDialogBoxAndItsButton) {
    ScreenManager::instance->loginScreen->SwitchToMe();
    GameCanvas::StartDialogOk(u"Bạn chưa nhập tài khoản");
    const engine::Texture frame = Frame("login_dialog");
    const Dialog& dialog = *DisplayManager::instance().dialog;
    ASSERT_TRUE(dialog.isShow);
    auto navy = [](uint32_t p) {
        const Rgb c = ColourOf(p);
        return c.r < 110 && c.g < 140 && c.b < 200 && c.b > c.r;
    };
    const int area = dialog.w * dialog.h;
    EXPECT_GT(Count(frame, dialog.x, dialog.y, dialog.x + dialog.w, dialog.y + dialog.h, navy), area * 6 / 10);
    // The message in white inside the box, above the button.
    const Command& ok = *dialog.cmdCenter;
    EXPECT_GT(Count(frame, dialog.x, dialog.y, dialog.x + dialog.w, ok.y, IsCloudWhite), 200);
    // The button: its raised face across the box's lower edge, its caption in white on it.
    auto face = [](uint32_t p) {
        const Rgb c = ColourOf(p);
        return c.b > c.r + 40 && c.b > 120 && c.r < 150;
    };
    EXPECT_EQ((Size{ok.w, ok.h}), (Size{220, 65}));
    EXPECT_GT(Count(frame, ok.x, ok.y, ok.x + ok.w, ok.y + ok.h, face), ok.w * ok.h / 2);
    EXPECT_GT(Count(frame, ok.x, ok.y, ok.x + ok.w, ok.y + ok.h, IsCloudWhite), 40);
}

// Character creation with the second hero chosen and a name typed: the three hero buttons (the
// chosen one pressed), the ground under the preview, the name field with its text, OK and the
// return button.
TEST_F(PackScreens, CreatePlayerScreenShowsTheHeroesTheGroundAndTheNameField) {
    auto& manager = *ScreenManager::instance;
    manager.createPlayerScreen = std::make_shared<CreatePlayerScreen>(&manager);
    CreatePlayerScreen& screen = *manager.createPlayerScreen;
    screen.SwitchToMe();
    screen.ChooseHero(1);
    screen.textField->SetText(u"Nguyễn An");
    const engine::Texture frame = Frame("create_player");
    ExpectBackground(frame);
    const std::string dir = "MainImages/CreatePlayers/";
    for (int i = 0; i < CreatePlayerScreen::HEROES; ++i) {
        const Command& hero = *screen.cmdNames[static_cast<size_t>(i)];
        const std::string picture = dir + (i == 1 ? "btn_select_player_click" : "btn_select_player");
        EXPECT_TRUE(Shows(frame, hero.x + 10, hero.y + hero.h / 2, picture, 10, hero.h / 2)) << i;
        EXPECT_GT(Count(frame, hero.x, hero.y, hero.x + hero.w, hero.y + hero.h, IsCloudWhite), 40) << i;
    }
    const Size soil = SizeOf(dir + "img_soil");
    EXPECT_TRUE(Shows(frame, kW / 2, screen.yPlayer - 35 + soil.h / 2, dir + "img_soil", soil.w / 2, soil.h / 2));
    const TextField& field = *screen.textField;
    EXPECT_TRUE(Shows(frame, field.x + field.w - 60, field.y + field.h / 2, dir + "input_name_player", field.w - 60,
                      field.h / 2));
    const Command& ok = *screen.cmdOk;
    EXPECT_TRUE(Shows(frame, ok.x + 8, ok.y + ok.h / 2, dir + "btn_confirm_name", 8, ok.h / 2));
    const Command& back = *screen.cmdCancel;
    EXPECT_TRUE(Shows(frame, back.x + back.w / 2, back.y + back.h / 2, dir + "btn_return", back.w / 2, back.h / 2));
}

// The panel open on the bag of a character with an empty bag: the frame, the tab strip over
// its top edge, the close button beside it and each cell of the grid.
TEST_F(PackScreens, PanelOpenOnTheBagShowsFrameTabsCloseButtonAndCells) {
    Player::me = std::make_shared<Player>();
    Player::me->itemsBag.assign(20, nullptr);
    ScreenManager::instance->currentScreen = ScreenManager::instance->gameScreen.get();
    Panel& panel = *ScreenManager::instance->panel;
    panel.SetType(TabPanel::tabInventory->type);
    panel.Show();
    const engine::Texture frame = Frame("panel_bag");
    const std::string dir = "MainImages/Panels/";
    EXPECT_TRUE(Shows(frame, panel.x + panel.w / 2, panel.y + panel.h - 20, dir + "img_bgr", panel.w / 2, panel.h - 20));
    ASSERT_FALSE(panel.tabs.empty());
    const TabPanel& first = *panel.tabs[0];
    EXPECT_TRUE(Shows(frame, first.x + first.w / 2, first.y + 8, dir + "img_title_select", first.w / 2, 8));
    const Command& close = *panel.cmdClose;
    EXPECT_TRUE(Shows(frame, close.x + close.w / 2, close.y + 8, dir + "btn_close", close.w / 2, 8));
    // The bag's cells, as far as the bag tab lays them out.
    for (const auto& cell : panel.items)
        EXPECT_TRUE(Shows(frame, cell->x + cell->w / 2, cell->y + cell->h / 2, dir + "img_bgr_item", cell->w / 2, cell->h / 2));
    panel.Close();
    Player::me.reset();
}

// The character-details tabs with a viewed player, the own disciple and the own pet: each shows
// its sheet and its outfit's cells; the disciple its stamina bar filled in green, the pet its
// stars.
TEST_F(PackScreens, CharacterTabsShowTheirSheetsOutfitsBarsAndStars) {
    for (int table = 0; table <= 10; ++table) tablefixtures::Fill(table, 1);
    Player::me = std::make_shared<Player>();
    ScreenManager::instance->currentScreen = ScreenManager::instance->gameScreen.get();
    Panel& panel = *ScreenManager::instance->panel;
    const auto character = [](const std::u16string& name) {
        auto p = std::make_shared<Player>();
        p->name = name;
        p->gender = 0;
        p->level = 1;
        p->power = 3000;
        p->hp = p->maxHp = 1200;
        p->mp = p->maxMp = 800;
        p->maxDamage = 95;
        p->critical = p->dodge = u"2%";
        p->itemsBody.assign(20, nullptr);
        p->clan = std::make_shared<Clan>();
        p->clan->name = u"Mây Trắng";
        return p;
    };
    const std::string dir = "MainImages/Panels/";
    const auto expectSheetAndOutfit = [&](const engine::Texture& frame) {
        const Size sheet = SizeOf(dir + "img_bgr_info_player");
        EXPECT_TRUE(Shows(frame, panel.xInfoPlayerBag + sheet.w - 30, panel.yInfoPlayerBag + sheet.h - 20,
                          dir + "img_bgr_info_player", sheet.w - 30, sheet.h - 20));
        const ItemPanel& cell = *panel.itemsBody[7];
        EXPECT_TRUE(Shows(frame, cell.x + cell.w / 2, cell.y + cell.h / 2, dir + "img_bgr_item", cell.w / 2, cell.h / 2));
    };

    panel.ShowViewPlayer(nullptr, {character(u"Khách phương xa")}, nullptr);
    expectSheetAndOutfit(Frame("panel_view_player"));

    Player::disciple = character(u"Đệ tử");
    Player::disciple->stamina = 60;
    Player::disciple->maxStamina = 100;
    panel.SetType(TabPanel::tabDisciple->type);
    engine::Texture frame = Frame("panel_disciple");
    expectSheetAndOutfit(frame);
    const int barY = panel.yScrollInfo + panel.hScrollInfo - MyFont::text_white->GetHeight() - 1;
    const int barX = panel.xScroll + MyFont::text_white->GetWidth(u"Thể lực:") + 10;
    auto green = [](uint32_t p) {
        const Rgb c = ColourOf(p);
        return c.g > 150 && c.r < 90 && c.b < 90;
    };
    EXPECT_TRUE(green(frame.GetPixel(barX + 12, barY + 29)));

    Player::pet = std::make_shared<MonsterPet>(1);
    Player::pet->itemsBody.assign(20, nullptr);
    Player::pet->options.push_back(std::make_shared<ItemOption>(nullptr, 0));
    panel.SetType(TabPanel::tabPet->type);
    frame = Frame("panel_pet");
    expectSheetAndOutfit(frame);
    const Size star = SizeOf(dir + "TabInfos/img_star_use");
    const int starY = panel.yInfoPlayerBag + MyFont::text_mini_white->GetHeight() + 22;
    EXPECT_TRUE(Shows(frame, panel.xInfoPlayerBag + 20 + star.w / 2, starY + star.h / 2, dir + "TabInfos/img_star_use",
                      star.w / 2, star.h / 2));

    panel.Close();
    Player::me.reset();
    Player::disciple.reset();
    Player::pet.reset();
}

// A map of every look as the game screen draws it behind the world, with the camera at the
// bottom of a map 20 tiles high: the server's sky colour on top, three layers of hills in
// front of it, the ground picture along the bottom.
TEST_F(PackScreens, MapsShowTheSkyLayeredHillsAndTheGround) {
    constexpr Rgb kSky{90, 150, 230};
    for (int bgr = 0; bgr < 10; ++bgr) {
        SCOPED_TRACE("background " + std::to_string(bgr));
        MyWriter w;
        w.WriteShort(200 + bgr);
        w.WriteShort(bgr);
        w.WriteUTF(u"Đồi cỏ");
        w.WriteShort(20);
        w.WriteShort(30);
        std::u16string tiles(600, u'0');
        for (int i = 540; i < 600; ++i) tiles[static_cast<size_t>(i)] = u'1';
        w.WriteUTF(tiles);
        for (int layer = 0; layer < 3; ++layer) w.WriteShort(bgr * 3 + layer);
        // The sky, then the colour under each layer: the layers' own colours would hide them.
        for (const Rgb& c : {kSky, Rgb{0, 0, 0}, Rgb{0, 0, 0}, Rgb{0, 0, 0}}) {
            w.WriteShort(c.r);
            w.WriteShort(c.g);
            w.WriteShort(c.b);
        }
        MyReader reader(w.GetData());
        Map::LoadMap(reader);
        GameScreen& screen = *ScreenManager::instance->gameScreen;
        screen.cmx = 0;
        screen.cmy = Map::height - kH;
        backend.Clear(engine::Color{0, 0, 0, 255});
        Map::paint(*Main::myGraphic);
        const engine::Texture frame = Capture("map_" + std::to_string(bgr));
        auto sky = [](uint32_t p) {
            const Rgb c = ColourOf(p);
            return std::abs(c.r - 90) < 4 && std::abs(c.g - 150) < 4 && std::abs(c.b - 230) < 4;
        };
        auto land = [](uint32_t p) {
            const Rgb c = ColourOf(p);
            return !(std::abs(c.r - 90) < 4 && std::abs(c.g - 150) < 4 && std::abs(c.b - 230) < 4) && !IsBlack(p);
        };
        // Sky above the far ridges; below them hills and ground cover what the colour bands
        // would show, down to the bottom edge.
        EXPECT_GT(Count(frame, 0, 0, kW, 300, sky), kW * 300 * 9 / 10);
        EXPECT_GT(Count(frame, 0, 450, kW, 612, land), kW * 162 / 3) << "no far ridges or hills";
        EXPECT_GT(Count(frame, 0, 650, kW, kH, land), kW * 118 * 9 / 10) << "no hills or ground in front";
    }
    Map::ResetForTests();
}

}  // namespace
