// The pictures' sizes against the layouts that are computed from them: the sizes the screens
// fix, and every layout fitting on the PC screen and on phone screens 720 pixels high.
#include <algorithm>
#include <cmath>

#include "PackFixture.h"

namespace {

using PackLayout = PackFixture;

struct FixedSize {
    const char* path;
    Size size;
};

// Sizes the screens rely on: the standard and mini buttons, the 90 × 90 menu-bar buttons, the
// 40 × 40 check box.
TEST_F(PackLayout, PicturesHaveTheSizesTheScreensFix) {
    const FixedSize table[] = {
        {"MainImages/GameCanvas/btn_cmd", {220, 65}},       {"MainImages/GameCanvas/btn_cmd_focus", {220, 65}},
        {"MainImages/GameCanvas/btn_cmd_click", {220, 65}}, {"MainImages/Logins/btn_login", {220, 65}},
        {"MainImages/Logins/btn_login_focus", {220, 65}},   {"MainImages/Logins/btn_login_click", {220, 65}},
        {"MainImages/GameCanvas/btn_cmd_mini", {130, 40}},  {"MainImages/Panels/btn_cmd_mini", {130, 40}},
        {"MainImages/GameScrs/Menus/img_player", {90, 90}}, {"MainImages/GameScrs/Menus/img_general", {90, 90}},
        {"MainImages/GameScrs/Menus/img_setting", {90, 90}}, {"MainImages/GameScrs/Menus/img_clan", {90, 90}},
        {"MainImages/GameScrs/Menus/img_message", {90, 90}}, {"MainImages/GameScrs/Menus/img_exit", {90, 90}},
        {"imgCheck0", {40, 40}}, {"imgCheck1", {40, 40}}, {"imgCheck2", {40, 40}}, {"imgCheck3", {40, 40}},
    };
    for (const FixedSize& row : table) EXPECT_EQ(SizeOf(row.path), row.size) << row.path;
}

// Pictures drawn as one of a set: every frame or piece of a set the same size, a weather
// sheet a whole number of equal frames.
TEST_F(PackLayout, SeriesShareOneSize) {
    const Size loading = SizeOf("MainImages/ScreenManagers/img_loading_0");
    for (int i = 1; i < 8; ++i) EXPECT_EQ(SizeOf("MainImages/ScreenManagers/img_loading_" + std::to_string(i)), loading);
    // The pop-up is tiled from squares of the first piece's width.
    const Size tile = SizeOf("MainImages/GameCanvas/Popups/0");
    EXPECT_EQ(tile.w, tile.h);
    for (int i = 1; i < 9; ++i) EXPECT_EQ(SizeOf("MainImages/GameCanvas/Popups/" + std::to_string(i)), tile);
    const Size title = SizeOf("MainImages/Panels/img_title");
    for (const char* t : {"img_title_focus", "img_title_select", "img_title_select_focus"})
        EXPECT_EQ(SizeOf(std::string("MainImages/Panels/") + t), title) << t;
    struct Sheet {
        const char* path;
        int frames;
    };
    for (const Sheet& sheet : {Sheet{"lacay", 4}, Sheet{"lacay2", 4}, Sheet{"lacay3", 4}, Sheet{"lacay4", 4},
                               Sheet{"lacay5", 4}, Sheet{"tuyet", 3}, Sheet{"tuyet2", 4}}) {
        const Size s = SizeOf(std::string("Maps/BackgroundEffects/") + sheet.path);
        EXPECT_EQ(s.h % sheet.frames, 0) << sheet.path;
        EXPECT_GT(s.h / sheet.frames, 0) << sheet.path;
    }
    // The cells' pressed mark overhangs the cell by 5 pixels on every side.
    const Size cell = SizeOf("MainImages/Panels/img_bgr_item");
    EXPECT_EQ(SizeOf("MainImages/Panels/img_click_item"), (Size{cell.w + 10, cell.h + 10}));
    // The clouds repeat every 1440 and 872 pixels: the bands are that wide.
    EXPECT_EQ(SizeOf("MainImages/ScreenManagers/img_may").w, 1440);
    EXPECT_EQ(SizeOf("MainImages/ScreenManagers/img_may1").w, 872);
}

struct Screen {
    int w, h;
};
// The PC window and phone screens 720 high, narrow to wide.
const Screen kScreens[] = {{1336, 768}, {1280, 720}, {1600, 720}};

struct Box {
    int x, y, w, h;
    bool Inside(const Screen& s) const { return x >= 0 && y >= 0 && x + w <= s.w && y + h <= s.h; }
    bool Within(const Box& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
    bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};
std::ostream& operator<<(std::ostream& os, const Box& b) { return os << b.x << "," << b.y << " " << b.w << "x" << b.h; }

TEST_F(PackLayout, LoginAndRegistrationFitOnEveryScreen) {
    const Size logo = SizeOf("MainImages/ScreenManagers/img_logo");
    const Size field = SizeOf("MainImages/Logins/input_login");
    const Size login = SizeOf("MainImages/Logins/btn_login");
    const Size popup = SizeOf("MainImages/Logins/popup_login");
    const Size reg = SizeOf("MainImages/RegisterScreens/img_bgr_reg");
    const Size clear = SizeOf("MainImages/Logins/btn_clear_data");
    const Size plate = SizeOf("MainImages/Logins/img_name_server");
    const Size select = SizeOf("MainImages/Logins/btn_select_server");
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        // The login screen: the logo above the box, the two fields inside it, the buttons below.
        const int y = s.h / 2 - 85;
        const Box logoBox{s.w / 2 - logo.w / 2, y - 30 - logo.h, logo.w, logo.h};
        const Box box{s.w / 2 - popup.w / 2, y - 30, popup.w, popup.h};
        const Box user{s.w / 2 - field.w / 2, s.h / 2 - 50, field.w, field.h};
        const Box pass{user.x, user.y + field.h + 30, field.w, field.h};
        const Box loginButton{s.w / 2 - login.w - 10, y + 250 + 25, login.w, login.h};
        const Box clearButton{s.w - clear.w - 10, s.h - clear.h - 10, clear.w, clear.h};
        const Box serverLine{20, 20, plate.w + 25 + 120, std::max(plate.h, select.h)};
        EXPECT_TRUE(logoBox.Inside(s)) << logoBox;
        EXPECT_TRUE(box.Inside(s)) << box;
        EXPECT_TRUE(user.Within(box)) << user;
        EXPECT_TRUE(pass.Within(box)) << pass;
        EXPECT_TRUE(loginButton.Inside(s)) << loginButton;
        EXPECT_FALSE(loginButton.Overlaps(clearButton));
        EXPECT_FALSE(serverLine.Overlaps(logoBox)) << serverLine;
        // The registration screen: three fields inside its box, its buttons across the bottom edge.
        const int ry = (s.h / 2 - 185) + 40;
        const Box regBox{s.w / 2 - reg.w / 2, ry - 30, reg.w, reg.h};
        const Box regLogo{s.w / 2 - logo.w / 2, ry - 30 - logo.h, logo.w, logo.h};
        const Box email{s.w / 2 - field.w / 2, (s.h / 2 - 185) + 75, field.w, field.h};
        const Box password{email.x, email.y + 2 * (field.h + 30), field.w, field.h};
        const Box regButton{s.w / 2 - 230, ry + 370 - 10, 220, 65};
        EXPECT_TRUE(regLogo.Inside(s)) << regLogo;
        EXPECT_TRUE(email.Within(regBox)) << email;
        EXPECT_TRUE(password.Within(regBox)) << password;
        EXPECT_TRUE(regButton.Inside(s)) << regButton;
    }
}

TEST_F(PackLayout, CharacterCreationFitsOnEveryScreen) {
    const Size field = SizeOf("MainImages/CreatePlayers/input_name_player");
    const Size hero = SizeOf("MainImages/CreatePlayers/btn_select_player");
    const Size back = SizeOf("MainImages/CreatePlayers/btn_return");
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        const int preview = s.h / 2 + 100;
        const Box name{s.w / 2 - (field.w + 120) / 2, preview + 150, field.w + 120, field.h};
        const Box heroes{(s.w - 150 - 3 * hero.w + 50) / 2, preview - 330, 3 * hero.w + 100, hero.h};
        const Box cancel{0, s.h - back.h - 20, back.w, back.h};
        EXPECT_TRUE(name.Inside(s)) << name;
        EXPECT_TRUE(heroes.Inside(s)) << heroes;
        EXPECT_FALSE(cancel.Overlaps(name));
    }
}

TEST_F(PackLayout, ServerButtonsOfAFullRowFitOnEveryScreen) {
    const Size button = SizeOf("MainImages/GameCanvas/btn_cmd");
    for (const Screen& s : kScreens) {
        for (int n = 1; n <= 9; ++n) {
            const int c = std::min(n, 3);
            const int x0 = (s.w - 20 * n + 20 - c * button.w) / 2;
            const int y0 = (s.h - (10 * n) / 3 - button.h * (n / 3 + 1)) / 2;
            const Box grid{x0, y0, 3 * button.w + 40, ((n + 2) / 3) * (button.h + 10) - 10};
            EXPECT_TRUE(grid.Inside(s)) << n << " servers on " << s.w << " x " << s.h << ": " << grid;
        }
    }
}

// The HUD: the bars top left, two rows of buttons top right, the skill ring bottom right and
// the game pad bottom left never cover one another.
TEST_F(PackLayout, HudFitsOnEveryScreenWithoutOverlaps) {
    const std::string dir = "MainImages/GameScrs/";
    const Size bar = SizeOf(dir + "img_bar"), focusBar = SizeOf(dir + "img_bar_focus");
    const Size button = SizeOf(dir + "img_bag"), chat = SizeOf(dir + "img_chat");
    const Size attack = SizeOf(dir + "img_attack"), slot = SizeOf(dir + "Skills/img_skill_bgr");
    const Size bean = SizeOf(dir + "img_pean"), automatic = SizeOf(dir + "img_auto_on");
    const Size focus = SizeOf(dir + "img_change_focus"), task = SizeOf(dir + "img_bgr_task");
    const Size pad = SizeOf("MainImages/GamePads/img_move"), knob = SizeOf("MainImages/GamePads/img_move_1");
    for (const char* name : {"img_chat", "img_area", "img_gift", "img_clan", "img_task", "img_bag", "img_logout",
                             "img_option", "img_mess", "img_change_focus", "img_capsule"})
        EXPECT_EQ(SizeOf(dir + name), button) << name;
    EXPECT_EQ(SizeOf(dir + "img_auto_off"), automatic);
    EXPECT_EQ(SizeOf(dir + "img_pean_click"), bean);
    EXPECT_EQ(SizeOf(dir + "Skills/img_skill_bgr_click"), slot);
    // The fills go into the bar at (99, 29) and (87, 73).
    EXPECT_LE(99 + SizeOf(dir + "img_bar_hp").w, bar.w);
    EXPECT_LE(87 + SizeOf(dir + "img_bar_mp").w, bar.w);
    EXPECT_LE(73 + SizeOf(dir + "img_bar_mp").h, bar.h);
    EXPECT_LE(99 + SizeOf(dir + "img_bar_name_focus").w, focusBar.w);
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        const Box bars{0, 0, 400 + focusBar.w, std::max(bar.h, focusBar.h)};
        const int gift = s.w - chat.w - 20;
        const Box topRow{gift - 4 * (button.w + 10), 20, 5 * button.w + 40, button.h};
        const Box secondRow{gift - 3 * (button.w + 10), 20 + button.h + 10, 4 * button.w + 30, button.h};
        EXPECT_TRUE(topRow.Inside(s)) << topRow;
        EXPECT_FALSE(topRow.Overlaps(bars)) << topRow << " over the bars";
        EXPECT_FALSE(secondRow.Overlaps(bars));
        const Box taskBox{32, 180, task.w, task.h};
        EXPECT_FALSE(taskBox.Overlaps(secondRow));
        // The skill slots are circles about their centres; none may touch another, the attack
        // button or the screen's edges.
        struct Centre {
            int x, y, r;
        };
        const Box attackBox{s.w - attack.w - 20, s.h - attack.h - 20, attack.w, attack.h};
        std::vector<Centre> round{{attackBox.x + attack.w / 2, attackBox.y + attack.h / 2, attack.w / 2}};
        const int offsets[5][2] = {{259, 53}, {266, 143}, {223, 223}, {143, 266}, {53, 259}};
        for (const auto& o : offsets) round.push_back({s.w - o[0], s.h - o[1], slot.w / 2});
        for (size_t i = 0; i < round.size(); ++i) {
            EXPECT_LE(round[i].x + round[i].r, s.w);
            EXPECT_LE(round[i].y + round[i].r, s.h);
            for (size_t j = i + 1; j < round.size(); ++j)
                EXPECT_GE(std::hypot(round[i].x - round[j].x, round[i].y - round[j].y), round[i].r + round[j].r)
                    << "slots " << i << " and " << j;
        }
        // Above slot 5 the change-focus button; left of slot 1 the bean, left of it the auto button.
        const Centre slot5 = round[5], slot1 = round[1];
        const Box focusBox{s.w - focus.w - 10, slot5.y - slot.h / 2 - focus.h - 10, focus.w, focus.h};
        const Box beanBox{slot1.x - slot.w / 2 - bean.w - 7, slot1.y + slot.h / 2 - bean.h, bean.w, bean.h};
        const Box autoBox{beanBox.x - automatic.w - 7, beanBox.y + bean.h - automatic.h, automatic.w, automatic.h};
        EXPECT_FALSE(focusBox.Overlaps(secondRow)) << focusBox;
        EXPECT_TRUE(autoBox.Inside(s));
        // The game pad at home: centred at (knob width / 2 + 125, H − knob height / 2 − 100).
        const Box padBox{knob.w / 2 + 125 - pad.w / 2, s.h - knob.h / 2 - 100 - pad.h / 2, pad.w, pad.h};
        EXPECT_TRUE(padBox.Inside(s)) << padBox;
        EXPECT_FALSE(padBox.Overlaps(autoBox));
        EXPECT_FALSE(padBox.Overlaps(taskBox));
    }
}

TEST_F(PackLayout, MenuBarHoldsItsSixButtons) {
    const Size bar = SizeOf("MainImages/GameScrs/Menus/img_menu_bar");
    const Size button = SizeOf("MainImages/GameScrs/Menus/img_player");
    // Buttons at 75 + 120 i, 20 above the bar's bottom; the choice outline from 15 below its
    // top, 95 high.
    EXPECT_LE(75 + 120 * 5 + button.w, bar.w);
    EXPECT_GE(bar.h - button.h - 20, 15);
    EXPECT_LE(15 + 95, bar.h);
    for (const Screen& s : kScreens) EXPECT_LE(bar.w, s.w);
}

TEST_F(PackLayout, PanelFrameTabsAndBagGridFitOnEveryScreen) {
    const std::string dir = "MainImages/Panels/";
    const Size frame = SizeOf(dir + "img_bgr"), title = SizeOf(dir + "img_title"), close = SizeOf(dir + "btn_close");
    const Size cell = SizeOf(dir + "img_bgr_item"), coin = SizeOf(dir + "img_border_coin");
    const Size bagButton = SizeOf(dir + "btn_bag"), shop = SizeOf(dir + "btn_item_shop");
    const Size info = SizeOf(dir + "img_bgr_info_player"), wall = SizeOf(dir + "img_wall_bag");
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        const int x = (s.w - frame.w) / 2, y = (s.h - frame.h) / 2;
        // Up to five tabs overlap the top edge by 5 pixels; the close button stands right of it.
        EXPECT_GE(y - title.h + 5, 0);
        EXPECT_LE(20 + 5 * title.w, frame.w);
        EXPECT_LE(x + frame.w + 10 + close.w, s.w);
    }
    // The bag: six columns of cells, the coin box under them, the sub-tab buttons above them,
    // the equipment grid of six columns at the right, none leaving the frame.
    const int x = 0, y = 0, w = frame.w, h = frame.h;
    const int xScroll = x + 35, yScroll = y + h - 6 * cell.h - coin.h - 92;
    const Box grid{xScroll, yScroll, 6 * cell.w + 49, 6 * cell.h + 49};
    const Box coinBox{xScroll + 7, yScroll + grid.h + 7, coin.w, coin.h};
    const Box bagButtons{xScroll + 7, yScroll - bagButton.h - 7, 2 * bagButton.w + 7, bagButton.h};
    const int x0 = x + w - 6 * cell.w - 77;
    const Box equipment{x0, yScroll + 7, 6 * (cell.w + 7) - 7, 6 * (cell.h + 7) - 7};
    const Box frameBox{0, 0, w, h};
    EXPECT_TRUE(grid.Within(frameBox)) << grid;
    EXPECT_TRUE(coinBox.Within(frameBox)) << coinBox;
    EXPECT_TRUE(bagButtons.Within(frameBox)) << bagButtons;
    EXPECT_TRUE(equipment.Within(frameBox)) << equipment;
    EXPECT_FALSE(grid.Overlaps(equipment));
    EXPECT_GE(bagButtons.y, 10);
    // The character sheet covers the equipment grid's place; the outfit wall stands between
    // its first and last columns.
    EXPECT_TRUE((Box{x0, yScroll + 7, info.w, info.h}).Within(frameBox));
    EXPECT_LE(wall.w, 5 * (cell.w + 7) - cell.w);
    EXPECT_LE(wall.h, 4 * cell.w + 25 - 7);
    // Rows of the grid tabs: two columns, 7 apart, inside the list inset by 35.
    EXPECT_LE(2 * shop.w + 3 * 7, w - 70);
}

TEST_F(PackLayout, SkillAndUpgradeTabsFitInThePanel) {
    const std::string dir = "MainImages/Panels/";
    const Size frame = SizeOf(dir + "img_bgr"), cell = SizeOf(dir + "img_bgr_item");
    const Size slot = SizeOf("MainImages/GameScrs/Skills/img_skill_bgr");
    const Size potential = SizeOf(dir + "img_bgr_potential"), row = SizeOf(dir + "img_bgr_skill");
    const Size guide = SizeOf(dir + "img_bgr_info_upgrade");
    const Box frameBox{0, 0, frame.w, frame.h};
    // The skill row over the list box, then two rows of two potential buttons below it.
    const Box list{40, 80, frame.w - 80, slot.w + 40};
    EXPECT_EQ(row, (Size{list.w, list.h}));
    const int y0 = list.y + list.h + 100, y2 = list.y + list.h + potential.h + 110;
    const Box left{list.x, y0, potential.w, potential.h};
    const Box right{list.x + list.w - potential.w, y0, potential.w, potential.h};
    EXPECT_FALSE(left.Overlaps(right));
    EXPECT_TRUE((Box{list.x, y2, potential.w, potential.h}).Within(frameBox));
    EXPECT_EQ(SizeOf(dir + "img_bgr_potential_focus"), potential);
    // The upgrade tab: the guide box bottom left under its heading, the material grid right.
    const Box guideBox{35, frame.h - guide.h - 35, guide.w, guide.h};
    const Box grid{frame.w - 6 * cell.w - 84, 0, 6 * cell.w + 49, 0};
    EXPECT_GE(guideBox.y - 35, 10);
    EXPECT_LT(guideBox.x + guideBox.w, grid.x);
}

TEST_F(PackLayout, DetailPopupFitsAboveTheMiddleOfEveryScreen) {
    const Size box = SizeOf("MainImages/Panels/TabInfos/img_tab_info_item");
    for (const Screen& s : kScreens) {
        EXPECT_GE((s.h - box.h) / 2 - 30, 0);
        EXPECT_LE(box.w, s.w);
    }
    // Its text rectangle, inset 20 at the sides and 60 at the top and bottom, holds lines.
    EXPECT_GE(box.h - 120, 200);
}

TEST_F(PackLayout, DialogsAndPopupsFitOnEveryScreen) {
    const Size dialog = SizeOf("MainImages/Displays/Dialogs/img_bgr_dialog");
    const Size chatBox = SizeOf("MainImages/GameScrs/img_bgr_popup_chat");
    const Size chatField = SizeOf("MainImages/GameScrs/input_chat_popup");
    const Size info = SizeOf("MainImages/Panels/TabInfos/img_tab_info_item");
    const Size menu = SizeOf("MainImages/GameCanvas/Menus/img_menu");
    EXPECT_EQ(dialog.w, 800);  // the dialog's box is 800 wide
    EXPECT_GE(chatBox.w, chatField.w + 60);
    EXPECT_GE(chatBox.h, chatField.h + 60);
    // A menu entry's caption is wrapped 40 pixels narrower than the entry.
    EXPECT_GE(menu.w - 40, 120);
    for (const Screen& s : kScreens) {
        EXPECT_LE(dialog.w, s.w);
        EXPECT_LE(info.h, s.h);
        EXPECT_LE(menu.h + 20, s.h);
    }
}

}  // namespace
