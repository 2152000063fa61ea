// The HUD: its layout at the PC and the phone size, the bean and skill countdowns, the long press
// of the focus buttons and the auto-hunt switch's pictures.
#include <gtest/gtest.h>

#include <string>

#include "GameScreenFixture.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Screens/Panel.h"
#include "Skills/Skill.h"

namespace {

// Drives a game screen through ticks and paints, then reads back button positions, recorded texts
// and picture widths. HudTest adds one helper that gives the buttons known sizes, since the layout
// is worked out from them; its other tools come from the base fixture. Time is the engine clock,
// which the tests set by hand, so a countdown or a long press is exact to the millisecond. What
// was drawn is judged from the recorder, which has to be cleared between two paints that are
// compared.
class HudTest : public GameScreenFixture {
protected:
    // Fixture picture sizes, different for every button so that a layout measured from the wrong
    // button shows.
    void SizeButtons() {
        GameScreen& s = screen();
        const auto size = [](Command& b, int w, int h) {
            b.w = w;
            b.h = h;
        };
        size(*s.cmdChat, 80, 80);
        size(*s.cmdGift, 70, 70);
        size(*s.cmdArea, 60, 60);
        size(*s.cmdClan, 66, 66);
        size(*s.cmdTask, 62, 62);
        size(*s.cmdBag, 58, 58);
        size(*s.cmdLogout, 76, 76);
        size(*s.cmdOption, 74, 74);
        size(*s.cmdMess, 72, 72);
        size(*s.cmdAttack, 150, 150);
        for (auto& slot : s.keySkills) size(*slot, 100, 100);
        size(*s.cmdChangeFocus, 64, 64);
        size(*s.cmdCapsule, 68, 68);
        size(*s.cmdBean, 72, 72);
        size(*s.cmdAuto, 60, 50);
    }
};

// Both sizes keep the same distances from the right and bottom edges: from 1336x768 to 1280x720
// each button's x drops by 56 and its y by 48, except that the two top rows stay at y 20 and 100.
TEST_F(HudTest, TheLayoutFollowsTheScreenSize) {
    struct Place {
        const char* button;
        int x, y;
    };
    struct Case {
        int w, h;
        std::vector<Place> places;
    };
    // Within a top row a button sits its own width plus 10 px left of its neighbour: option is at
    // 1236 - 10 - 74 = 1152 and mess at 1152 - 10 - 72 = 1070. The "team" entries hold no point
    // but two x values, xMinTeamPaint and then xMaxTeamPaint.
    const std::vector<Case> cases = {
        {1336, 768, {{"attack", 1166, 598},    {"gift", 1236, 20},    {"area", 1166, 20},      {"clan", 1090, 20},
                     {"task", 1018, 20},       {"bag", 950, 20},      {"logout", 1236, 100},   {"option", 1152, 100},
                     {"mess", 1070, 100},      {"chat", 980, 100},    {"slot1", 1077, 715},    {"slot2", 1070, 625},
                     {"slot3", 1113, 545},     {"slot4", 1193, 502},  {"slot5", 1283, 509},    {"focus", 1262, 385},
                     {"capsule", 1184, 385},   {"bean", 948, 693},    {"auto", 881, 715},      {"team", 1316, 0}}},
        {1280, 720, {{"attack", 1110, 550},    {"gift", 1180, 20},    {"area", 1110, 20},      {"clan", 1034, 20},
                     {"task", 962, 20},        {"bag", 894, 20},      {"logout", 1180, 100},   {"option", 1096, 100},
                     {"mess", 1014, 100},      {"chat", 924, 100},    {"slot1", 1021, 667},    {"slot2", 1014, 577},
                     {"slot3", 1057, 497},     {"slot4", 1137, 454},  {"slot5", 1227, 461},    {"focus", 1206, 337},
                     {"capsule", 1128, 337},   {"bean", 892, 645},    {"auto", 825, 667},      {"team", 1260, 0}}},
    };
    GameScreen& s = screen();
    const std::map<std::string, const Command*> buttons = {
        {"attack", s.cmdAttack.get()}, {"gift", s.cmdGift.get()},       {"area", s.cmdArea.get()},
        {"clan", s.cmdClan.get()},     {"task", s.cmdTask.get()},       {"bag", s.cmdBag.get()},
        {"logout", s.cmdLogout.get()}, {"option", s.cmdOption.get()},   {"mess", s.cmdMess.get()},
        {"chat", s.cmdChat.get()},     {"slot1", s.keySkills[1].get()}, {"slot2", s.keySkills[2].get()},
        {"slot3", s.keySkills[3].get()}, {"slot4", s.keySkills[4].get()}, {"slot5", s.keySkills[5].get()},
        {"focus", s.cmdChangeFocus.get()}, {"capsule", s.cmdCapsule.get()}, {"bean", s.cmdBean.get()},
        {"auto", s.cmdAuto.get()},
    };
    // Has to come before the ticks, because they compute the positions from these sizes.
    SizeButtons();
    for (const Case& c : cases) {
        GameCanvas::w = c.w;
        GameCanvas::h = c.h;
        // The tick lays the HUD out, so a new screen size shows from the next tick on.
        Dispatch(-121, world::MapInfo(world::TestMap()));
        s.Update();
        for (const Place& p : c.places) {
            SCOPED_TRACE(std::to_string(c.w) + " " + p.button);
            // This name has no entry in the map, so it must be handled before at(), which throws
            // on an unknown key.
            if (std::string(p.button) == "team") {
                EXPECT_EQ(GameScreen::xMinTeamPaint, p.x);
                EXPECT_EQ(GameScreen::xMaxTeamPaint, p.y);
                continue;
            }
            EXPECT_EQ(buttons.at(p.button)->x, p.x);
            EXPECT_EQ(buttons.at(p.button)->y, p.y);
        }
    }
}

TEST_F(HudTest, TheButtonsAfterConstruction) {
    GameScreen& s = screen();
    // Shown from the start except the death button and the player question.
    for (const Command* b : std::initializer_list<const Command*>{s.cmdChat.get(), s.cmdArea.get(), s.cmdGift.get(), s.cmdAuto.get(),
                             s.cmdCapsule.get(), s.cmdBag.get(), s.cmdClan.get(), s.cmdMess.get(),
                             s.cmdOption.get(), s.cmdLogout.get(), s.cmdTask.get(), s.cmdChangeFocus.get(),
                             s.cmdBean.get(), s.cmdAttack.get()})
        EXPECT_TRUE(b->isShow);
    EXPECT_FALSE(s.cmdDie->isShow);
    EXPECT_FALSE(s.cmdQues->isShow);
    EXPECT_TRUE(s.cmdQues->isFollowWithCamera);
    EXPECT_EQ(s.cmdDie->caption, u"Kiệt sức");
    // On the fixture's 1336x768 screen the button stands at (558, 693).
    EXPECT_EQ(s.cmdDie->x, 1336 / 2 - 110);
    EXPECT_EQ(s.cmdDie->y, 768 - 65 - 10);
    for (size_t i = 0; i < s.keySkills.size(); ++i) {
        // One action id serves all the slots; the index carried as the object tells the listener
        // which slot was pressed.
        EXPECT_EQ(s.keySkills[i]->actionId, GameScreen::ACTION_SKILL);
        EXPECT_EQ(std::get<int>(s.keySkills[i]->_object), static_cast<int>(i));
    }
    EXPECT_EQ(std::get<int>(s.cmdLogout->_object), -1);
    EXPECT_EQ(std::get<int>(s.cmdTask->_object), -1);
    EXPECT_EQ(GameScreen::xTeamPaint, GameScreen::xMaxTeamPaint);
    for (int flag = 0; flag < GameScreen::kFlyTextSlots; ++flag) EXPECT_EQ(GameScreen::flyTextState[flag], -1);
}

TEST_F(HudTest, CountdownTextsShowTheSecondsLeft) {
    struct Case {
        int64_t left;
        std::u16string text;
    };
    // The digits are cut, never rounded: from 10000 ms up whole seconds, from 1000 ms one decimal,
    // below that two. So 9999 gives 9.9 and not 10.0, and 999 gives 0.99. Under 10 ms the text is
    // empty, as it is for zero and for a time already past.
    const std::vector<Case> cases = {
        {12345, u"12"}, {10000, u"10"}, {9999, u"9.9"}, {9500, u"9.5"}, {5432, u"5.4"}, {1000, u"1.0"},
        {999, u"0.99"}, {850, u"0.85"}, {100, u"0.10"}, {50, u"0.05"}, {10, u"0.01"}, {7, u""}, {0, u""}, {-5, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(CmdSkill::CountdownText(c.left), c.text) << c.left;
}

TEST_F(HudTest, TheBeanButtonCountsDownThenCountsTheBeans) {
    auto beans = std::make_shared<Item>();
    beans->template_ = std::make_shared<ItemTemplate>();
    beans->template_->type = GameScreen::kBeanItemType;
    beans->quantity = 3;
    auto other = std::make_shared<Item>();
    other->template_ = std::make_shared<ItemTemplate>();
    other->quantity = 9;
    // The same stack lies in the bag twice, so the count is 3 + 3 = 6. The empty place must be
    // stepped over, and the 9 of the other item stay out because its template is not of the bean
    // type.
    Player::me->itemsBag = {beans, nullptr, other, beans};
    CmdBean& bean = *screen().cmdBean;
    const int64_t used = engine::Clock::NowMillis();
    bean.lastTimeUseBean = used;
    struct Case {
        int64_t after;
        std::string text;
    };
    // The wait is 10000 ms from the last use: 9001 ms after it 999 are left, shown as 0.99. At
    // exactly 10000 nothing is left and the number of beans takes the countdown's place.
    for (const Case& c : {Case{500, "9.5"}, Case{9001, "0.99"}, Case{9950, "0.05"}, Case{10000, "6"}}) {
        // Set from the moment of use, not advanced, so the cases don't add up.
        engine::Clock::Set(used + c.after);
        recorder.ClearRecord();
        bean.Paint(g);
        const auto texts = Texts();
        ASSERT_FALSE(texts.empty()) << c.after;
        EXPECT_EQ(texts.back(), c.text) << c.after;
    }
    // Painting also leaves the total in this static, where it can be read without going through
    // the bag again.
    EXPECT_EQ(GameScreen::hpPoint, 6);
}

TEST_F(HudTest, ASkillSlotShowsItsCoolDown) {
    auto skill = std::make_shared<Skill>();
    skill->isPaintCanNotUse = true;
    skill->timeCanUse = engine::Clock::NowMillis() + 5432;
    CmdSkill& slot = *screen().keySkills[1];
    slot.skill = skill;
    slot.Paint(g);
    EXPECT_EQ(Texts(), std::vector<std::string>{"5.4"});
    // The deadline is still 5432 ms ahead, yet no text is painted: the flag decides whether the
    // countdown shows, the time only what it says.
    skill->isPaintCanNotUse = false;
    recorder.ClearRecord();
    slot.Paint(g);
    EXPECT_TRUE(Texts().empty());
}

// Records the ids in the order performed and drops the objects. As a button's listener it notes
// the action without carrying it out.
class Actions : public IActionListener {
public:
    void Perform(int actionId, const ActionObject&) override { ids.push_back(actionId); }
    std::vector<int> ids;
};

// Four buttons open the players-in-map tab when held past a second, in place of their own action;
// the capsule button next to them only ever performs its own.
TEST_F(HudTest, HoldingAFocusButtonOpensThePlayersTabInsteadOfItsAction) {
    GameScreen& s = screen();
    struct Button {
        const char* what;
        Command* button;
        int action;
        bool holds;
    };
    const Button buttons[] = {
        {"focus", s.cmdChangeFocus.get(), GameScreen::ACTION_CHANGE_FOCUS, true},
        {"option", s.cmdOption.get(), GameScreen::ACTION_OPTION, true},
        {"logout", s.cmdLogout.get(), GameScreen::ACTION_LOGOUT, true},
        {"task", s.cmdTask.get(), GameScreen::ACTION_TASK, true},
        {"capsule", s.cmdCapsule.get(), GameScreen::ACTION_CAPSULE, false},
    };
    Actions actions;
    for (const Button& b : buttons) b.button->actionListener = &actions;
    for (const Button& b : buttons)
        for (const int64_t held : {1200, 1000, 300}) {
            SCOPED_TRACE(std::string(b.what) + " held " + std::to_string(held));
            // The limit itself is not enough: 1000 ms still counts as a tap, and 1200 opens the
            // tab.
            const bool opens = b.holds && held > 1000;
            const int x = b.button->x + 5, y = b.button->y + 5;
            ScreenManager::instance->panel->isShow = false;
            const int64_t start = engine::Clock::NowMillis();
            Tap(x, y);  // resets the press: a press and a release at once
            GameCanvas::PointerClickX = GameCanvas::PointerReleaseX = x;
            GameCanvas::PointerClickY = GameCanvas::PointerReleaseY = y;
            // Cleared only now, since the tap above performs the button's action too and would be
            // counted with the press under test.
            actions.ids.clear();
            s.PointerClicked(x, y);
            engine::Clock::Set(start + held);
            // Gives the screen a frame while the button is still down and the clock already shows
            // the held time. The release that follows must then leave out the action if the tab
            // was opened.
            s.PaintCommands(g);
            s.PointerReleased(x, y);
            EXPECT_EQ(ScreenManager::instance->panel->isShow, opens);
            EXPECT_EQ(actions.ids, opens ? std::vector<int>{} : std::vector<int>{b.action});
        }
}

TEST_F(HudTest, TheAutoSwitchShowsTheHuntSettingWhateverAutoPlayIs) {
    // The two widths, 31 for on and 32 for off, are how the recorded draws tell which picture was
    // used.
    CmdAuto::imgOn = Picture(31, 9);
    CmdAuto::imgOff = Picture(32, 9);
    GameScreen& s = screen();
    struct Case {
        bool hunt, autoPlay;
        int width;
    };
    // The first two cases set the flags against each other, so a switch that followed isAutoPlay
    // would show the wrong picture in both.
    for (const Case c : {Case{true, false, 31}, Case{false, true, 32}, Case{true, true, 31}}) {
        s.isAutoFindMob = c.hunt;
        s.isAutoPlay = c.autoPlay;
        recorder.ClearRecord();
        s.PaintCommands(g);
        // The sum of 1 rules out both pictures being painted, one over the other.
        EXPECT_EQ(PicturesOfWidth(31).size() + PicturesOfWidth(32).size(), 1u);
        EXPECT_EQ(PicturesOfWidth(c.width).size(), 1u);
    }
}

}  // namespace
