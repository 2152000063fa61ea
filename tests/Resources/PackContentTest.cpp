// What the pack holds: every path the client's code asks for, every path the screens still
// being built will ask for, pictures that decode, button states that differ, sounds that load
// and tell the slots apart, and the faces under every font name.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "Commands/CmdMenu.h"
#include "Commands/Command.h"
#include "Dialogs/Dialog.h"
#include "Displays/ChatInfo.h"
#include "Engine/Audio.h"
#include "Engine/RecordingRenderer.h"
#include "Entites/BigMonster.h"
#include "Entites/ItemMap.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "Games/GameCanvas.h"
#include "Games/Main.h"
#include "GraphicCustoms/MyGraphics.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "InputCustoms/CheckBox.h"
#include "InputCustoms/GamePad.h"
#include "InputCustoms/TextField.h"
#include "Models/BackgroudEffect.h"
#include "Models/FlyText.h"
#include "Models/Map.h"
#include "Models/TextGlobal.h"
#include "PackFixture.h"
#include "Dialogs/MenuBar.h"
#include "Screens/GameScreen.h"
#include "Screens/LoginScreen.h"
#include "Screens/Panel.h"
#include "Screens/RegisterScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/ServerListScreen.h"

namespace fs = std::filesystem;
using ::testing::IsEmpty;

namespace {

// Gives the directory tests walk or probe with std::filesystem. LoadTexture and the other engine
// calls are handed paths relative to it instead, so anything found on disk is made relative before
// it reaches them.
std::string PackDir() { return engine::Settings::ResourceDir(); }

// The map-information part that describes a new map with its picture and three layers.
std::vector<int8_t> MapMessage(int id, int bgrId, const std::array<int, 3>& layers) {
    // The fields carry no names or tags, so the order and width of these writes are the format: a
    // value added, dropped or moved here shifts everything Map::LoadMap reads after it.
    MyWriter w;
    w.WriteShort(id);
    w.WriteShort(bgrId);
    w.WriteUTF(u"Thung lũng");
    w.WriteShort(2);
    w.WriteShort(3);
    w.WriteUTF(u"000111");
    for (int layer : layers) w.WriteShort(layer);
    // Twelve shorts, 0, 20, 40 and so on up to 220.
    for (int c = 0; c < 12; ++c) w.WriteShort(c * 20);
    return w.GetData();
}

// Paths the screens, the HUD, the menu bar, the panel and its tabs name, as a stem and the
// variants it comes in: the three button states, or a numbered series.
struct Named {
    // Joined to each variant by plain concatenation, so any slash or underscore between the two
    // must already be in one of them: "Maps/" and "3" give "Maps/3".
    std::string stem;
    // An entry whose list is empty is skipped without a failure, because the loop over variants
    // has nothing to run on.
    std::vector<std::string> variants;
};
const std::vector<std::string> kStates{"", "_focus", "_click"};
// Both ends are included: Numbered(0, 7) gives the eight strings "0" to "7", without leading
// zeros. A range with from above to gives an empty list.
std::vector<std::string> Numbered(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

// The table is kept by hand and is not derived from the client's code. A picture newly named by a
// screen is checked by this route once it is entered here.
std::vector<Named> NamedPictures() {
    const std::string canvas = "MainImages/GameCanvas/", scr = "MainImages/GameScrs/", panels = "MainImages/Panels/";
    std::vector<Named> named{
        // The shared pre-game pictures.
        {"MainImages/ScreenManagers/img_loading_", Numbered(0, 7)},
        {"MainImages/ScreenManagers/img_", {"wait", "may", "may1", "bgr", "logo"}},
        // Login, registration, character creation.
        {"MainImages/Logins/input_login", {""}},
        {"MainImages/Logins/popup_login", {""}},
        {"MainImages/Logins/img_name_server", {""}},
        {"MainImages/Logins/btn_login", kStates},
        {"MainImages/Logins/btn_register", kStates},
        {"MainImages/Logins/btn_select_server", kStates},
        {"MainImages/Logins/btn_clear_data", kStates},
        {"MainImages/RegisterScreens/img_bgr_reg", {""}},
        {"MainImages/CreatePlayers/input_name_player", {""}},
        {"MainImages/CreatePlayers/img_soil", {""}},
        {"MainImages/CreatePlayers/btn_confirm_name", kStates},
        {"MainImages/CreatePlayers/btn_return", kStates},
        {"MainImages/CreatePlayers/btn_select_player", kStates},
        // The toolkit.
        {canvas + "btn_cmd", kStates},
        {canvas + "btn_cmd_mini", kStates},
        {canvas + "Menus/img_menu", kStates},
        {canvas + "Popups/", Numbered(0, 8)},
        {canvas + "img_clear_input", {""}},
        {"MainImages/Displays/Dialogs/img_bgr_dialog", {""}},
        {"MainImages/GamePads/img_move", {"", "_1"}},
        {scr + "input_chat_popup", {""}},
        {scr + "img_bgr_popup_chat", {""}},
        {scr + "img_bgr_chat_global", {""}},
        {scr + "img_effect_bgr", {""}},
        {"imgCheck", Numbered(0, 3)},
        {"imgGoc", {""}},
        // The game screen's HUD and menu bar.
        {scr + "img_bar", {"", "_hp", "_mp", "_focus", "_name_focus"}},
        {scr + "img_", {"head_monster", "bgr_task", "double_arrow", "light", "line_skill", "pean", "pean_click",
                        "pean_cool_down"}},
        {scr + "imgFocus", {""}},
        {scr + "img_gender_", Numbered(0, 3)},
        {scr + "img_auto_on", kStates},
        {scr + "img_auto_off", kStates},
        {scr + "Skills/img_skill_", {"bgr", "bgr_click", "cooldown"}},
        {scr + "Menus/img_menu_bar", {""}},
        // The panel, its tabs, rows, cells and the detail pop-up.
        {panels + "img_", {"bgr", "bgr_small", "title", "title_focus", "title_select", "title_select_focus",
                           "border_coin", "coin", "wall_bag", "bgr_info_player", "bgr_info_upgrade", "bgr_info_bag",
                           "bgr_info_cs_bag", "icon_hp", "icon_mp", "icon_dmg", "bgr_skill", "hint_way", "bgr_item",
                           "diamond", "click_item", "bgr_potential", "bgr_potential_focus", "area",
                           "bgr_achivement"}},
        {panels + "img_gender_", Numbered(0, 3)},
        {panels + "img_potential_", Numbered(0, 3)},
        {panels + "btn_bag", {"", "_click"}},
        {panels + "input_chat", {""}},
        {panels + "EffectItemUpgrades/bg", Numbered(0, 4)},
        {panels + "EffectItemUpgrades/eff", Numbered(0, 3)},
        {panels + "EffectItemUpgrades/effr", Numbered(0, 3)},
        {panels + "EffectItemUpgrades/effy", Numbered(0, 3)},
        {panels + "TabInfos/img_", {"tab_info_item", "star", "star_use"}},
        {panels + "TabInfos/btn_close", kStates},
        // The world: shadow, ships, marks, banners, map pictures and weather.
        {"shadowBig", {""}},
        {"img", {"Bong", "Hole", "Light", "Quesion", "Spaceship", "SpaceshipOpen", "SpaceshipVip", "SpaceshipVipOpen",
                 "LevelUp1", "LevelUp2", "CompleteTask1", "CompleteTask2"}},
        {"Maps/", Numbered(0, 9)},
        {"Maps/Backgrounds/", Numbered(0, 29)},
        {"Maps/BackgroundEffects/", {"lacay", "lacay2", "lacay3", "lacay4", "lacay5", "tuyet", "tuyet2"}},
    };
    // These three loops add 13, 6 and 9 names in three states each, 84 paths in all.
    for (const char* name : {"img_chat", "img_change_focus", "img_attack", "img_menu_player", "img_area", "img_gift",
                             "img_capsule", "img_bag", "img_clan", "img_mess", "img_option", "img_logout", "img_task"})
        named.push_back({scr + name, kStates});
    // The folder is part of the identity: img_clan is listed in the loop above too, but there it
    // is a different picture, outside Menus/.
    for (const char* name : {"img_player", "img_general", "img_setting", "img_clan", "img_message", "img_exit"})
        named.push_back({scr + "Menus/" + name, kStates});
    for (const char* name : {"btn_close", "btn_item_shop", "btn_item_trade", "btn_small", "btn_cmd_mini", "btn_clan_member",
                             "btn_add", "btn_on", "btn_off"})
        named.push_back({panels + name, kStates});
    return named;
}

using PackContent = PackFixture;

// Runs the client's own loading and painting instead of a list of paths. Individual loads are not
// asserted; a path that cannot be found is remembered by engine::Resources, and the one check near
// the end reports them all together. The fixture clears that memory first, so what remains comes
// from this test.
TEST_F(PackContent, EverythingTheClientLoadsOnTheWayToTheGameIsInThePack) {
    // The renderer is installed by address before Main exists, and the local object has to outlive
    // every paint below.
    engine::RecordingRenderer backend(1336, 768);
    engine::Renderer::SetCurrent(&backend);
    Main main;
    for (int i = 0; i < 10; ++i) main.OnFixedTick();
    // Fatal on purpose, since everything that follows goes through this pointer.
    ASSERT_NE(ScreenManager::instance, nullptr);
    // Every screen that exists, painted as the frame paints it.
    main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
    // Each switch is followed by a repaint, so that pictures requested while painting are covered
    // as well as those requested on construction or on switching.
    ScreenManager::instance->GetServerListScreen()->SwitchToMe();
    main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
    ScreenManager::instance->loginScreen->SwitchToMe();
    main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
    // The test builds this screen itself and hands it to the manager, so the switch on the next
    // line has an object to work on.
    ScreenManager::instance->registerScreen = std::make_shared<RegisterScreen>(ScreenManager::instance);
    ScreenManager::instance->registerScreen->SwitchToMe();
    main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
    // The panel open on each of its 32 types, then the menu bar, over the game screen.
    Player::me = std::make_shared<Player>();
    // Twenty null entries make a bag that has a size but holds no items.
    Player::me->itemsBag.assign(20, nullptr);
    // A plain pointer into the object gameScreen owns. It is assigned directly, without the
    // SwitchToMe call used for the other screens.
    ScreenManager::instance->currentScreen = ScreenManager::instance->gameScreen.get();
    Panel& panel = *ScreenManager::instance->panel;
    // Covers types 0 to 31. The bound is written out, so a further panel type is not painted here
    // until it is raised. The type is set before Show, and the panel is closed once, after the
    // last type.
    for (int type = 0; type < 32; ++type) {
        panel.SetType(type);
        panel.Show();
        main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
    }
    panel.Close();
    GameCanvas::menuBar->Show();
    main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
    // The world model's pictures: every kind of object, every weather, maps of every look.
    Map::Init();
    // Ten maps cover the numbered pictures without gaps: map 0 names layers 0, 1 and 2, map 9
    // names 27, 28 and 29, so together they name 0 to 29 once each, the range listed under
    // Maps/Backgrounds/.
    for (int bgr = 0; bgr < 10; ++bgr) {
        MyReader reader(MapMessage(100 + bgr, bgr, {bgr * 3, bgr * 3 + 1, bgr * 3 + 2}));
        Map::LoadMap(reader);
    }
    for (int kind : {1, 2, 5, 6, 7, 11, 12}) BackgroudEffect::addEffect(kind);
    // The loaders are called directly, so their pictures are requested without placing a monster,
    // ship or item on a map.
    BigMonster::LoadStaticImages();
    Npc::LoadImages();
    ItemMap::LoadImages();
    Spaceship::LoadImages();
    FlyText::LoadImages();
    TextGlobal::LoadImages();
    ChatInfo::LoadImages();
    CheckBox::LoadImages();
    Command::LoadImages();
    CmdMenu::LoadImages();
    TextField::LoadImages();
    GamePad::LoadImages();
    // Constructed for whatever its constructor requests; nothing else is done with it. It has to
    // come before the renderer is taken away.
    Dialog dialog;
    // The backend is a local, so the global pointer is cleared before the object goes out of
    // scope. Main is destroyed ahead of it and runs its destructor with no renderer set.
    engine::Renderer::SetCurrent(nullptr);

    // A non-fatal check, so that a missing picture does not skip the resets below. Those clear
    // static state that would otherwise carry over into later tests of the same process.
    EXPECT_THAT(engine::Resources::RememberedMisses(), IsEmpty());
    BackgroudEffect::ResetForTests();
    Map::ResetForTests();
    Player::me.reset();
}

TEST_F(PackContent, EveryPictureTheScreensPanelAndHudNameIsInThePackAndDecodes) {
    int checked = 0;
    for (const Named& named : NamedPictures()) {
        for (const std::string& variant : named.variants) {
            const std::string path = named.stem + variant;
            auto texture = engine::Resources::LoadTexture(path);
            // Fatal, because the lines below dereference the texture. The first missing picture
            // therefore ends the test, with its path in the message.
            ASSERT_NE(texture, nullptr) << path;
            EXPECT_GT(texture->Width(), 0) << path;
            // Nothing in the pack is an empty picture.
            const auto& pixels = texture->Pixels();
            // Only the low byte of a pixel counts here: 0xFFFFFF00 is treated as nothing drawn,
            // and a single pixel with a non-zero low byte is enough to pass.
            EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p & 0xFF) != 0; })) << path;
            ++checked;
        }
    }
    // Keeps the test from passing on a table that has lost most of its entries.
    EXPECT_GT(checked, 250);
    EXPECT_THAT(engine::Resources::RememberedMisses(), IsEmpty());
}

// Goes the opposite way from the table test: it starts from the files on disk, so a picture that
// no table names is decoded too.
TEST_F(PackContent, EveryFileOfThePackIsAPictureSoundOrFaceThatLoads) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(PackDir())) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), PackDir()).string();
        const std::string ext = entry.path().extension().string();
        // The engine takes paths without an extension: "Maps/3.png" has 10 characters, less 4 for
        // ".png", leaving "Maps/3".
        const std::string stem = relative.substr(0, relative.size() - ext.size());
        if (ext == ".png") {
            ++pictures;
            EXPECT_NE(engine::Resources::LoadTexture(stem), nullptr) << relative;
        } else if (ext == ".wav") {
            // With a start position of 0, rfind can match only at the beginning, which makes this
            // a prefix test. Sounds and faces are checked for their folder here, not decoded.
            EXPECT_EQ(relative.rfind("Sounds/", 0), 0u) << relative;
        } else if (ext == ".ttf") {
            EXPECT_EQ(relative.rfind("Fonts/", 0), 0u) << relative;
        } else {
            // Non-fatal, so one run reports every stray file. The comparison is case-sensitive,
            // and a name ending in ".PNG" lands here too.
            ADD_FAILURE() << "unexpected file in the pack: " << relative;
        }
    }
    EXPECT_GT(pictures, 250);
    EXPECT_THAT(engine::Resources::RememberedMisses(), IsEmpty());
}

// Every button that comes in three states: the three pictures have one size (a state change
// never moves the button's box) and each looks clearly different from the others.
TEST_F(PackContent, ButtonStatesShareTheirSizeAndDifferVisibly) {
    int sets = 0;
    for (const auto& entry : fs::recursive_directory_iterator(PackDir())) {
        const std::string name = entry.path().stem().string();
        const std::string suffix = "_focus";
        // The length test must come before the compare: sizes are unsigned, and for a shorter name
        // the subtraction would wrap to a huge position. "btn_login_focus" has 15 characters, less
        // 6, leaving "btn_login".
        if (entry.path().extension() != ".png" || name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string base = (fs::relative(entry.path().parent_path(), PackDir()) / name.substr(0, name.size() - suffix.size())).string();
        // This also drops names that merely end in the suffix. img_change_focus is itself a plain
        // picture and yields the base img_change, which has no pressed picture; its own set is
        // reached through img_change_focus_focus.
        if (!fs::exists(PackDir() + "/" + base + "_click.png")) continue;  // the tab titles have no pressed look
        SCOPED_TRACE(base);
        auto plain = Picture(base), focus = Picture(base + "_focus"), click = Picture(base + "_click");
        // Picture reports a missing file but still returns null, so the test has to stop here
        // before the dereferences below.
        ASSERT_TRUE(plain && focus && click);
        EXPECT_EQ(SizeOf(base + "_focus"), SizeOf(base));
        EXPECT_EQ(SizeOf(base + "_click"), SizeOf(base));
        // Gives the percentage of pixels that differ clearly between two pictures, relative to the
        // size of the first.
        auto differing = [](const engine::Texture& a, const engine::Texture& b) {
            int n = 0;
            // Bounded by both pictures, because the size checks above are non-fatal and a
            // mismatched pair still gets this far.
            for (size_t i = 0; i < a.Pixels().size() && i < b.Pixels().size(); ++i) {
                const uint32_t p = a.Pixels()[i], q = b.Pixels()[i];
                int d = 0;
                // Adds up the absolute differences of the four bytes. The casts to int matter:
                // unsigned subtraction would wrap whenever the second byte is larger.
                for (int shift = 0; shift < 32; shift += 8) d += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
                // A difference of 12 in each byte sums to 48 and is ignored; one more step in any
                // byte makes 49 and counts.
                if (d > 48) ++n;
            }
            // Integer division rounds down. For a 220 by 65 button, 14300 pixels, 1430 differing
            // pixels give 10 and pass, while 1429 give 9 and fail.
            return n * 100 / static_cast<int>(a.Pixels().size());
        };
        // At least a tenth of the pixels change between any two states.
        EXPECT_GE(differing(*plain, *focus), 10);
        EXPECT_GE(differing(*plain, *click), 10);
        EXPECT_GE(differing(*focus, *click), 10);
        ++sets;
    }
    // Without a minimum, a pack in which no set was recognised would pass with nothing compared.
    EXPECT_GT(sets, 40);
}

TEST_F(PackContent, EverySoundSlotAndTheTuneLoadAndNoTwoSlotsSoundAlike) {
    ASSERT_TRUE(engine::Audio::Available());
    std::set<std::vector<char>> distinct;
    // Slots 0 to 26 are files named by number; 27 stands for the tune, which has a name of its
    // own.
    for (int slot = 0; slot <= 27; ++slot) {
        const std::string path = slot == 27 ? "Sounds/train" : "Sounds/" + std::to_string(slot);
        auto clip = engine::Audio::Load(path);
        EXPECT_NE(clip, nullptr) << path;
        // A clip converts when it first plays at the latest: one that does not stays silent.
        engine::Audio::StopAll();
        engine::Audio::PlayOnce(clip, 0.1f);
        // Exactly one is expected because everything was stopped just before this clip was
        // started; the previous slot's clip would otherwise be counted as well.
        EXPECT_EQ(engine::Audio::PlayingCount(), 1) << path;
        // Reads the file itself, not the decoded clip, so two slots count as alike when their
        // files are identical byte for byte. Binary mode keeps the bytes untranslated.
        std::ifstream in(engine::Resources::FindSound(path), std::ios::binary);
        distinct.insert(std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    engine::Audio::StopAll();
    // 27 numbered slots and the tune make 28. The set keeps one copy of equal contents, so each
    // duplicate lowers the count by one.
    EXPECT_EQ(distinct.size(), 28u);
    EXPECT_THAT(engine::Resources::RememberedMisses(), IsEmpty());
    engine::Audio::Shutdown();
}

TEST_F(PackContent, EveryFontNameIsAFaceOfThePack) {
    for (const char* name : {"Fonts/font_normal_big", "Fonts/font_normal", "Fonts/font_normal_small",
                             "Fonts/font_normal_mini", "Fonts/font_fly_text", "Fonts/normal"}) {
        SCOPED_TRACE(name);
        // Looks for the .ttf file separately, so the test does not rest on LoadFont returning a
        // face.
        EXPECT_FALSE(engine::Resources::Find(name, {".ttf"}).empty());
        auto face = engine::Resources::LoadFont(name, 22);
        ASSERT_NE(face, nullptr);
        int w = 0, h = 0;
        // The sample text contains accented letters outside ASCII. A positive width shows that the
        // face measures the string, not that it has a glyph for each letter.
        face->Measure("Máy chủ", w, h);
        EXPECT_GT(w, 0);
    }
    EXPECT_THAT(engine::Resources::RememberedMisses(), IsEmpty());
}

}  // namespace
