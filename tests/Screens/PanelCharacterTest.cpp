// The character-details tabs painted through the recording backend with the fixture's picture
// sizes and a set clock: the view-player tab (sheet, outfit, picture, the "Đệ tử" tab), the
// disciple tab (its sub-tabs, the sheet without the clan, the stamina bar, the skill row and the
// potential buttons, and the disciple leaving while the tab and its pop-up are open) and the pet
// tab (stars, option lines, the vitality bar, the picture that animates without touching the pet).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Commands/CmdBag.h"
#include "Commands/CmdPotential.h"
#include "Commands/CmdSkill.h"
#include "Commands/ItemPanel.h"
#include "Commons/Utils.h"
#include "Engine/Clock.h"
#include "Entites/MonsterPet.h"
#include "Entites/Player.h"
#include "Frames/FrameManager.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Models/Clan.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"
#include "PanelTestPeer.h"
#include "Skills/Skill.h"
#include "TableFixtures.h"
#include "TableFill.h"

namespace {

using namespace panelpics;

constexpr int64_t kNow = 1'800'000'000'000;
constexpr int kPitch = kCellW + 7;
// Pictures of the standing frame's two poses, preloaded with widths of their own.
constexpr int kPose0W = 33, kPose1W = 34;
// Text lands a pixel left of its anchor (the face's own side bearing).
constexpr int kTextLead = 1;

std::shared_ptr<Item> MakeItem(int templateId) {
    auto item = std::make_shared<Item>();
    item->template_ = ItemManager::instance().GetItemTemplate(templateId);
    item->quantity = 1;
    return item;
}

std::shared_ptr<Player> MakeCharacter(const std::u16string& name) {
    auto p = std::make_shared<Player>();
    p->name = name;
    p->gender = 1;
    p->level = 1;
    p->power = 2500;
    p->hp = 100;
    p->maxHp = 200;
    p->critical = u"7%";
    p->manaSucking = u"3%";
    p->pointPk = 4;
    p->itemsBody.assign(20, nullptr);
    p->itemsBody[Item::TYPE_AO] = MakeItem(0);
    p->itemsBody[Item::TYPE_GANG] = MakeItem(595);
    p->head = FrameManager::instance().GetFrame(500);
    p->body = FrameManager::instance().GetFrame(500);
    return p;
}

class PanelCharacterTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        TextCache::SetEnabled(false);
        engine::Clock::Set(kNow);
        for (int table = 0; table <= 10; ++table) tablefixtures::Fill(table, 1);
        fill::ItemOption(19, std::make_shared<ItemOptionTemplate>(ItemOptionTemplate{19, u"Cấp +#", 0}));
        fill::ItemOption(67, std::make_shared<ItemOptionTemplate>(ItemOptionTemplate{67, u"Sao #", 0}));
        fill::ItemOption(68, std::make_shared<ItemOptionTemplate>(ItemOptionTemplate{68, u"Sao pha lê #", 0}));
        fill::ItemOption(90, std::make_shared<ItemOptionTemplate>(ItemOptionTemplate{90, u"Ẩn #", 6}));
        GraphicManager::instance().images[902] = Picture(kPose0W, 40);
        GraphicManager::instance().images[903] = Picture(kPose1W, 40);
        Player::me = std::make_shared<Player>();
        panel = InstallPanel();
        lineH = MyFont::text_mini_white->GetHeight() + 2;
    }
    void TearDown() override {
        Player::disciple.reset();
        Player::pet.reset();
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }

    std::vector<std::string> TextsOnly() const {
        std::vector<std::string> out;
        for (const auto& d : TextDraws()) out.push_back(d.text);
        return out;
    }
    void PaintTab() {
        backend.ClearRecord();
        panel->Paint(g);
    }
    // Presses and releases at a point through the panel's own routing.
    void Tap(int px, int py) {
        Press(px, py);
        panel->PointerClicked(px, py);
        Release(px, py);
        panel->PointerReleased(px, py);
    }
    // The cells of the outfit frame stand around the picture from the origin, and the foot point
    // is between the side columns.
    void ExpectOutfitAt(int x0, int y0, int top) const {
        const std::array<std::pair<int, int>, 20> places = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {5, 0}, {5, 1}, {5, 2},
                                                              {5, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4},
                                                              {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}};
        for (int k = 0; k < 20; ++k) {
            EXPECT_EQ(panel->itemsBody[k]->x, x0 + places[k].first * kPitch) << k;
            EXPECT_EQ(panel->itemsBody[k]->y, y0 + places[k].second * kPitch) << k;
            EXPECT_EQ(panel->itemsBody[k]->actionId, PanelAction::BodyCell);
        }
        EXPECT_EQ(panel->xPlayerBag, x0 + (6 * kCellW + 42) / 2);
        EXPECT_EQ(panel->yPlayerBag, top + 4 * kCellW + 25);
    }

    std::shared_ptr<Panel> panel;
    int lineH = 0;
};

// ---- View-player tab. ----

TEST_F(PanelCharacterTest, TheViewedPlayerShowsItsSheetOutfitAndPictureAndTheSecondTabItsDisciple) {
    auto player = MakeCharacter(u"Ngộ Không");
    player->clan = std::make_shared<Clan>();
    player->clan->name = u"Rồng Đỏ";
    auto disciple = MakeCharacter(u"Đệ tử nhỏ");
    disciple->clan = std::make_shared<Clan>();
    disciple->itemsBody.resize(3);  // shorter than the frame: the cells past its end stay empty
    panel->ShowViewPlayer(player, {player, disciple}, nullptr);

    ASSERT_EQ(panel->tabs.size(), 3u);
    EXPECT_EQ(panel->PlayerMenu(), player);
    const int sheetX = kFrameX + kFrameW - kSheetW - 35, sheetY = kFrameY + (kFrameH - kSheetH) / 2;
    EXPECT_EQ(panel->xInfoPlayerBag, sheetX);
    EXPECT_EQ(panel->xScrollInfo, sheetX);
    EXPECT_EQ(panel->yInfoPlayerBag, sheetY);
    EXPECT_EQ(panel->wScrollInfo, kSheetW);
    EXPECT_EQ(panel->hScrollInfo, kSheetH);
    EXPECT_EQ(panel->yScroll, sheetY + 17);
    ExpectOutfitAt(kFrameX + 42, sheetY + 17 + 7, sheetY + 17);

    PaintTab();
    const auto lines = Panel::SheetLines(*player);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], u"Nhân vật: Ngộ Không");
    EXPECT_EQ(lines[1], u"Bang hội: Rồng Đỏ");
    EXPECT_EQ(lines[2], u"Tộc: Velnari");
    EXPECT_EQ(lines[3], u"Tập sự: " + Utils::FormatNumber(2500) + u" sức mạnh");
    EXPECT_EQ(lines[8], u"Chí mạng: 7%");
    EXPECT_EQ(lines[16], u"Hiếu chiến: 4");
    const engine::RecordedDraw* first = TextOf(lines[0]);
    const engine::RecordedDraw* last = TextOf(lines[16]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->dst.x, sheetX + 20 - kTextLead);
    EXPECT_EQ(last->dst.y - first->dst.y, 16 * lineH);
    // 17 lines do not fit the fixture's sheet: it scrolls.
    EXPECT_EQ(panel->cmyInfoLim, std::max(0, 10 + 17 * lineH - kSheetH));
    // Cells bound by the slot table: the coat in cell 0, the gloves in cell 1.
    EXPECT_EQ(panel->itemsBody[0]->item, player->itemsBody[Item::TYPE_AO]);
    EXPECT_EQ(panel->itemsBody[1]->item, player->itemsBody[Item::TYPE_GANG]);
    EXPECT_EQ(panel->itemsBody[2]->item, nullptr);
    // The wall, then head and body in pose 0: a viewed player is never updated.
    const auto wall = DrawsOfWidth(kWallW);
    ASSERT_EQ(wall.size(), 1u);
    EXPECT_EQ(wall[0].dst.x, panel->xPlayerBag - kWallW / 2);
    EXPECT_EQ(wall[0].dst.y, panel->yPlayerBag - kWallH);
    EXPECT_EQ(DrawsOfWidth(kPose0W).size(), 2u);
    EXPECT_TRUE(DrawsOfWidth(kPose1W).empty());

    // "Đệ tử": the disciple's sheet, an empty clan name as sent, the sheet's scroll back at 0 and
    // the list's offset, which this tab does not use, as it was.
    panel->cmyInfo = panel->cmyInfoTo = 30;
    panel->cmy = 40;
    panel->cmyLim = 90;
    panel->Perform(PanelAction::SelectTab, 1);
    EXPECT_EQ(panel->tabIndex, 1);
    EXPECT_EQ(panel->PlayerMenu(), disciple);
    EXPECT_EQ(panel->cmyInfo + panel->cmyInfoTo, 0);
    EXPECT_EQ(panel->cmy, 40);
    EXPECT_EQ(panel->cmyLim, 90);
    PaintTab();
    EXPECT_NE(TextOf(u"Nhân vật: Đệ tử nhỏ"), nullptr);
    EXPECT_NE(TextOf(u"Bang hội: "), nullptr);
    EXPECT_EQ(panel->itemsBody[0]->item, nullptr);
    EXPECT_EQ(panel->itemsBody[1]->item, disciple->itemsBody[Item::TYPE_GANG]);
}

TEST_F(PanelCharacterTest, AViewWithoutTheViewerItsTabNamesShowsNobody) {
    // A clan-less player reads "Chưa có".
    auto player = MakeCharacter(u"Một mình");
    EXPECT_EQ(Panel::SheetLines(*player)[1], u"Bang hội: Chưa có");
    // A level the table lacks shows the power alone.
    player->level = 40;
    EXPECT_EQ(Panel::SheetLines(*player)[3], Utils::FormatNumber(2500) + u" sức mạnh");

    panel->ShowViewPlayer(player, {player}, nullptr);
    ASSERT_EQ(panel->tabs.size(), 2u);
    // The second tab shown while the list holds one viewer (or none).
    panel->tabIndex = 1;
    panel->SetTab(PanelType::ViewPlayer);
    EXPECT_EQ(panel->PlayerMenu(), nullptr);
    PaintTab();
    EXPECT_EQ(TextOf(u"Nhân vật: Một mình"), nullptr);
    panel->ShowViewPlayer(nullptr, {}, nullptr);
    EXPECT_EQ(panel->PlayerMenu(), nullptr);
    PaintTab();
    Tap(panel->itemsBody[0]->x + 5, panel->itemsBody[0]->y + 5);
}

// ---- Disciple tab. ----

class PanelDiscipleTest : public PanelCharacterTest {
protected:
    void SetUp() override {
        PanelCharacterTest::SetUp();
        disciple = MakeCharacter(u"Bé Na");
        disciple->stamina = 0;
        disciple->maxStamina = 0;
        disciple->potential = 1234;
        disciple->statusDisciple = u"Đang theo";
        disciple->baseDamage = 10;
        disciple->baseHp = 20;
        disciple->baseMp = 30;
        disciple->baseConstitution = 40;
        disciple->potentialUpDamage = 1200;
        disciple->potentialUpConstitution = 2'500'000;
        Player::disciple = disciple;
        panel->SetType(PanelType::Disciple);
        panel->Show();
    }
    void Skills(int n) {
        disciple->skills.clear();
        for (int i = 0; i < n; ++i) disciple->skills.push_back(std::make_shared<Skill>());
    }
    std::shared_ptr<Player> disciple;
};

TEST_F(PanelDiscipleTest, TheInformationSubTabShowsThirteenLinesTheStaminaOutfitAndPicture) {
    ASSERT_EQ(panel->tabs.size(), 4u);
    EXPECT_EQ(panel->tabs[2], TabPanel::tabDisciple);
    EXPECT_EQ(panel->indexTabDisciple, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel->cmdTabDisciples[i]->x, kFrameX + 42 + i * (kBagButtonW + 7));
        EXPECT_EQ(panel->cmdTabDisciples[i]->y, kFrameY + 38);
    }
    const int sheetY = kFrameY + 38 + kBagButtonH + 17;
    EXPECT_EQ(panel->xInfoPlayerBag, kFrameX + 35);
    EXPECT_EQ(panel->yInfoPlayerBag, sheetY);
    const int gridX = kFrameX + kFrameW - 6 * kCellW - 78;
    EXPECT_EQ(panel->xScroll, gridX);
    EXPECT_EQ(panel->yScroll, sheetY);
    EXPECT_EQ(panel->wScroll, 6 * kCellW + 48);
    EXPECT_EQ(panel->hScroll, 6 * kCellH + 48);
    // No top margin on this frame.
    ExpectOutfitAt(gridX, sheetY, sheetY);

    GameCanvas::gameTick = 7;
    PaintTab();
    // The selected sub-tab wears the pressed picture.
    EXPECT_EQ(DrawsOfWidth(kBagButtonW + 1).size(), 1u);
    EXPECT_EQ(DrawsOfWidth(kBagButtonW).size(), 2u);
    // Lines 0, 2 … 13 of the sheet: no clan, nothing after "Hút KI".
    const auto all = Panel::SheetLines(*disciple);
    EXPECT_EQ(TextOf(all[1]), nullptr);
    const engine::RecordedDraw* name = TextOf(all[0]);
    const engine::RecordedDraw* race = TextOf(all[2]);
    const engine::RecordedDraw* last = TextOf(all[13]);
    ASSERT_TRUE(name && race && last);
    EXPECT_EQ(race->dst.y - name->dst.y, lineH);
    EXPECT_EQ(last->dst.y - name->dst.y, 12 * lineH);
    for (int n = 14; n < 17; ++n) EXPECT_EQ(TextOf(all[n]), nullptr) << n;
    EXPECT_EQ(panel->cmyInfoLim, std::max(0, 10 + 13 * lineH - kSheetH));
    // The stamina bar at the sheet's bottom: a maximum of 0 shows 0%, and stays 0 in the model.
    const engine::RecordedDraw* label = TextOf(u"Thể lực:");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->dst.x, gridX - kTextLead);
    EXPECT_NE(TextOf(u"0%"), nullptr);
    EXPECT_EQ(disciple->maxStamina, 0);
    // The pose follows the game tick here: 7 mod 15 is past 4.
    EXPECT_EQ(DrawsOfWidth(kPose1W).size(), 2u);
    EXPECT_EQ(panel->itemsBody[0]->item, disciple->itemsBody[Item::TYPE_AO]);

    disciple->stamina = 150;
    disciple->maxStamina = 100;
    PaintTab();
    EXPECT_NE(TextOf(u"150%"), nullptr);
}

TEST_F(PanelDiscipleTest, TheSkillsSubTabCentresAShortRowScrollsALongOneAndShowsThePotential) {
    struct Case {
        int skills;
    };
    for (const Case& c : {Case{3}, Case{12}, Case{0}}) {
        SCOPED_TRACE(c.skills);
        Skills(c.skills);
        panel->indexTabDisciple = 1;
        panel->SetTab(PanelType::Disciple);
        ASSERT_EQ(panel->skills.size(), static_cast<size_t>(c.skills));
        const int xs = kFrameX + 40, ys = kFrameY + 90, ws = kFrameW - 80, hs = kSlotW + 40;
        EXPECT_EQ(panel->xScroll, xs);
        EXPECT_EQ(panel->yScroll, ys);
        EXPECT_EQ(panel->wScroll, ws);
        EXPECT_EQ(panel->hScroll, hs);
        const int length = c.skills * kSlotW + 10 * c.skills + 30;
        const int start = ws > length ? xs + (ws - length) / 2 : xs + 20;
        for (int i = 0; i < c.skills; ++i) {
            const CmdSkill& slot = *panel->skills[i];
            EXPECT_EQ(slot.x, start + i * (kSlotW + 10) + kSlotW / 2) << i;
            EXPECT_EQ(slot.y, ys + hs / 2 + 10);
            EXPECT_EQ(slot.actionId, PanelAction::SkillRow);
            EXPECT_EQ(std::get<int>(slot._object), i);
            EXPECT_EQ(slot.skill, disciple->skills[i]);
        }
        EXPECT_EQ(panel->cmxLim, std::max(0, length - ws));
        const auto& p = panel->cmdPotentials;
        EXPECT_EQ(p[0]->x, xs);
        EXPECT_EQ(p[0]->y, ys + hs + 100);
        EXPECT_EQ(p[1]->x, xs + ws - kPotentialW);
        EXPECT_EQ(p[1]->y, p[0]->y);
        EXPECT_EQ(p[2]->x, xs);
        EXPECT_EQ(p[2]->y, ys + hs + kPotentialH + 110);
        EXPECT_EQ(p[3]->x, p[1]->x);
        EXPECT_EQ(p[3]->y, p[2]->y);
        // The buttons keep the places the information sub-tab gave them.
        EXPECT_EQ(panel->cmdTabDisciples[2]->x, kFrameX + 42 + 2 * (kBagButtonW + 7));
    }
    Skills(3);
    panel->SetTab(PanelType::Disciple);
    PaintTab();
    EXPECT_EQ(DrawsOfWidth(kSlotW).size(), 3u);
    EXPECT_EQ(DrawsOfWidth(kSkillBgrW).size(), 1u);
    const auto& p = panel->cmdPotentials;
    const engine::RecordedDraw* points = TextOf(u"Điểm tiềm năng: " + Utils::GetMoneys(1234));
    const engine::RecordedDraw* status = TextOf(u"Trạng thái: Đang theo");
    ASSERT_TRUE(points && status);
    EXPECT_EQ(points->dst.x, panel->xScroll + 20 - kTextLead);
    EXPECT_EQ(points->dst.y, status->dst.y);
    // Right-aligned on the row's right edge less 20.
    EXPECT_LT(status->dst.x, panel->xScroll + panel->wScroll - 20);
    EXPECT_EQ(p[0]->caption, u"Sức mạnh: 10");
    EXPECT_EQ(p[3]->caption, u"Thân pháp: 40");
    EXPECT_EQ(p[0]->description, Utils::FormatNumber(1200) + u" tiềm năng tăng 1đ");
    EXPECT_EQ(p[3]->description, Utils::FormatNumber(2'500'000) + u" tiềm năng tăng 1đ");
    EXPECT_NE(TextOf(u"Trí lực: 30"), nullptr);
    // No information sub-tab on this one.
    EXPECT_EQ(TextOf(u"Thể lực:"), nullptr);

    // An index no button sets: the buttons alone, the third looking selected.
    panel->indexTabDisciple = 2;
    PaintTab();
    EXPECT_EQ(DrawsOfWidth(kBagButtonW).size(), 2u);
    ASSERT_EQ(DrawsOfWidth(kBagButtonW + 1).size(), 1u);
    EXPECT_EQ(DrawsOfWidth(kBagButtonW + 1)[0].dst.x, panel->cmdTabDisciples[2]->x);
    EXPECT_EQ(TextOf(u"Trạng thái: Đang theo"), nullptr);
}

TEST_F(PanelDiscipleTest, ADepartedDiscipleLeavesItsTextAloneAndNoTapOrActionReachesIt) {
    // The information sub-tab painted once binds the cells; a worn item's pop-up is open.
    PaintTab();
    ASSERT_NE(panel->itemsBody[0]->item, nullptr);
    const auto worn = panel->itemsBody[0]->item;
    panel->tabInfo->ShowInfo(u"Áo", u"n0x", -1, 0, 0, panel->GetCmdActionItems(worn, Panel::VIEW_ITEM_DISCIPLE));
    FakeListener listener;
    for (const auto& button : panel->cmdTabDisciples) button->actionListener = &listener;
    for (const auto& cell : panel->itemsBody) cell->actionListener = &listener;
    const auto cells = panel->itemsBody;

    Player::disciple.reset();
    disciple.reset();

    // Every action of the tab and its pop-ups now does nothing.
    for (int action : {5, 11, 16, 17, 18, 77, 78}) EXPECT_TRUE(panel->IsActionOfGoneDisciple(action)) << action;
    for (int action : {1, 2, 6, 15, 58}) EXPECT_FALSE(panel->IsActionOfGoneDisciple(action)) << action;
    panel->Perform(PanelAction::DiscipleUndress, worn);
    panel->Perform(PanelAction::DiscipleSubTab, 2);
    panel->Perform(PanelAction::PotentialButton, 0);
    EXPECT_TRUE(session->PendingSends().empty());
    EXPECT_TRUE(panel->tabInfo->isShow);
    // The pop-up's button does nothing either.
    ASSERT_FALSE(panel->tabInfo->commands.empty());
    const Command& undress = *panel->tabInfo->commands[0];
    Tap(undress.x + 3, undress.y + 3);
    EXPECT_TRUE(session->PendingSends().empty());
    panel->tabInfo->Close();

    PaintTab();
    EXPECT_TRUE(DrawsOfWidth(kBagButtonW).empty());
    EXPECT_TRUE(DrawsOfWidth(kBagButtonW + 1).empty());
    const engine::RecordedDraw* text = TextOf(u"Hiện tại chưa có đệ tử");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->dst.x, panel->xScroll + 15 - kTextLead);
    EXPECT_TRUE(DrawsOfWidth(kSheetW).empty());

    // Taps on where the buttons and cells were reach none of them; setting the tab again builds
    // nothing.
    for (const auto& button : panel->cmdTabDisciples) Tap(button->x + 5, button->y + 5);
    for (const auto& cell : cells) Tap(cell->x + 5, cell->y + 5);
    EXPECT_TRUE(listener.calls.empty());
    for (int sub : {0, 1}) {
        panel->indexTabDisciple = sub;
        panel->SetTab(PanelType::Disciple);
        EXPECT_EQ(panel->itemsBody, cells);
        PaintTab();
        EXPECT_NE(TextOf(u"Hiện tại chưa có đệ tử"), nullptr);
    }
    EXPECT_TRUE(session->PendingSends().empty());
}

TEST_F(PanelDiscipleTest, WithADiscipleTheTabsActionsAreItsOwn) {
    for (int action : {5, 11, 16, 17, 18, 77, 78}) EXPECT_FALSE(panel->IsActionOfGoneDisciple(action)) << action;
    // On another type the disciple's absence is none of the tab's business.
    Player::disciple.reset();
    panel->SetType(PanelType::Inventory);
    EXPECT_FALSE(panel->IsActionOfGoneDisciple(5));
}

// ---- Pet tab. ----

class PanelPetTest : public PanelCharacterTest {
protected:
    std::shared_ptr<MonsterPet> MakePet() {
        auto pet = std::make_shared<MonsterPet>(1);  // the fixtures' monster: dx -4, three move pictures
        pet->hp = 8000;
        pet->maxHp = 9000;
        pet->damage = 450;
        pet->exp = 12;
        pet->maxExp = 100;
        pet->stamina = 0;
        pet->maxStamina = 0;
        pet->itemsBody.assign(20, nullptr);
        pet->itemsBody[Item::TYPE_AO] = MakeItem(0);
        return pet;
    }
    static std::shared_ptr<ItemOption> Option(int id, int param) {
        return std::make_shared<ItemOption>(ItemManager::instance().FindItemOptionTemplate(id), param);
    }
};

TEST_F(PanelPetTest, TheSheetShowsNameStarsLevelAndTheListedOptionsInOrder) {
    auto pet = MakePet();
    pet->options = {Option(19, 2), Option(0, 15), Option(67, 3), Option(90, 1), Option(19, 5), Option(47, 8),
                    std::make_shared<ItemOption>(nullptr, 4)};
    Player::pet = pet;
    panel->SetType(PanelType::Pet);
    panel->Show();
    const int sheetY = kFrameY + (kFrameH - kSheetH) / 2;
    EXPECT_EQ(panel->xInfoPlayerBag, kFrameX + 35);
    EXPECT_EQ(panel->yInfoPlayerBag, sheetY);
    const int gridX = kFrameX + kFrameW - 6 * kCellW - 78;
    EXPECT_EQ(panel->xScroll, gridX);
    EXPECT_EQ(panel->yScroll, sheetY);
    ExpectOutfitAt(gridX, sheetY, sheetY);
    EXPECT_EQ(panel->PetMenu(), pet);

    PaintTab();
    const engine::RecordedDraw* name = TextOf(u"Khủng long");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->dst.x, kFrameX + 35 + 20 - kTextLead);
    EXPECT_EQ(name->fontSize, MyFont::text_green->myFont->Size());
    // The last level option counts; lines 1 and 2 hold the stars.
    const std::vector<std::u16string> expected = {u"Cấp: 5 (12/100)", u"HP: 8.000/9.000", u"Tấn công: 450",
                                                  u"Tấn công +15", u"Giáp +8%"};
    for (size_t n = 0; n < expected.size(); ++n) {
        const engine::RecordedDraw* line = TextOf(expected[n]);
        ASSERT_NE(line, nullptr) << Utf8::Encode(expected[n]);
        EXPECT_EQ(line->dst.y - name->dst.y, static_cast<int>(n + 3) * lineH) << n;
    }
    // The level and star options, the hidden kind and the option without a template give no line.
    EXPECT_EQ(TextOf(u"Ẩn 1"), nullptr);
    EXPECT_EQ(TextOf(u"Sao 3"), nullptr);
    EXPECT_EQ(panel->cmyInfoLim, std::max(0, 10 + 8 * lineH - kSheetH));
    const auto stars = DrawsOfWidth(kStarUseW);
    ASSERT_EQ(stars.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stars[i].dst.x, kFrameX + 35 + 20 + i * (kStarUseW + 10));
        EXPECT_EQ(stars[i].dst.y, sheetY + MyFont::text_mini_white->GetHeight() + 22);
    }
    // The vitality bar with a maximum of 0: 0%, the pet's own value untouched.
    const engine::RecordedDraw* label = TextOf(u"Sinh lực:");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->dst.x, gridX - kTextLead);
    EXPECT_NE(TextOf(u"0%"), nullptr);
    EXPECT_EQ(pet->maxStamina, 0);
    EXPECT_EQ(panel->itemsBody[0]->item, pet->itemsBody[Item::TYPE_AO]);
    EXPECT_EQ(DrawsOfWidth(kWallW).size(), 1u);
}

TEST_F(PanelPetTest, TheStarRowHoldsWhatFitsTheSheet) {
    const int capacity = (kSheetW - 20 - kStarUseW) / (kStarUseW + 10) + 1;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> options;
        int stars;
    };
    const std::vector<Case> cases = {
        {"no star option", {}, 1},
        {"zero stars", {{67, 0}}, 0},
        {"the last star option", {{67, 2}, {68, 4}}, 4},
        {"a negative count", {{68, -7}}, 0},
        {"as many as the row holds", {{67, capacity}}, capacity},
        {"far more than the row holds", {{67, 2'000'000'000}}, capacity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pet = MakePet();
        for (auto [id, param] : c.options) pet->options.push_back(Option(id, param));
        panel->ShowViewPlayer(nullptr, {}, pet);
        panel->SetTab(PanelType::Pet);
        PaintTab();
        EXPECT_EQ(DrawsOfWidth(kStarUseW).size(), static_cast<size_t>(c.stars));
        for (const auto& star : DrawsOfWidth(kStarUseW))
            EXPECT_LE(star.dst.x + star.dst.w, panel->xInfoPlayerBag + panel->wScrollInfo);
    }
    // Without an option 19 the level is 0.
    EXPECT_NE(TextOf(u"Cấp: 0 (12/100)"), nullptr);
}

TEST_F(PanelPetTest, ThePictureAnimatesOncePerPaintWithoutChangingThePet) {
    auto pet = MakePet();
    Player::pet = pet;
    panel->SetType(PanelType::Pet);
    for (int id : {3000, 3001, 3002}) GraphicManager::instance().images[id] = Picture(50 + id % 10, 60);
    const auto before = std::make_tuple(pet->x, pet->y, pet->frame, pet->timeFrame, pet->iconPaint, pet->status);
    std::vector<int> shown;
    for (int paint = 0; paint < 4; ++paint) {
        PaintTab();
        for (int id : {3000, 3001, 3002}) {
            const auto drawn = DrawsOfWidth(50 + id % 10);
            if (drawn.empty()) continue;
            shown.push_back(id);
            // Anchored at its bottom centre, offset by the template's dx on both axes.
            EXPECT_EQ(drawn[0].dst.x + (50 + id % 10) / 2, panel->xPlayerBag - 4);
            EXPECT_EQ(drawn[0].dst.y + drawn[0].dst.h, panel->yPlayerBag - 4 - 25);
        }
        engine::Clock::Advance(100);
    }
    // A fresh picture steps at once, then every 100 ms.
    EXPECT_EQ(shown, (std::vector<int>{3001, 3002, 3000, 3001}));
    EXPECT_EQ(std::make_tuple(pet->x, pet->y, pet->frame, pet->timeFrame, pet->iconPaint, pet->status), before);

    // A new pet starts a picture of its own: the old one would show its third next.
    auto other = MakePet();
    PanelTestPeer::PetMenu(*panel) = other;
    PaintTab();
    EXPECT_EQ(DrawsOfWidth(51).size(), 1u);
}

TEST_F(PanelPetTest, WithoutAPetTheTabShowsItsTextAtTheGridsCorner) {
    panel->SetType(PanelType::Pet);
    EXPECT_EQ(panel->PetMenu(), nullptr);
    PaintTab();
    const engine::RecordedDraw* text = TextOf(u"Hiện tại chưa có thú nuôi");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->dst.x, kFrameX + kFrameW - 6 * kCellW - 78 + 15 - kTextLead);
    EXPECT_TRUE(DrawsOfWidth(kSheetW).empty());
    EXPECT_TRUE(DrawsOfWidth(kWallW).empty());
    // The cells were never bound: a tap opens nothing.
    for (const auto& cell : panel->itemsBody) EXPECT_EQ(cell->item, nullptr);
}

TEST_F(PanelPetTest, TheViewedPlayersPanelShowsThatPlayersPetNotTheOwnOne) {
    Player::pet = MakePet();
    auto viewed = MakePet();
    viewed->damage = 999;
    panel->ShowViewPlayer(nullptr, {MakeCharacter(u"Khách")}, viewed);
    ASSERT_EQ(panel->tabs.back(), TabPanel::tabPet);
    panel->Perform(PanelAction::SelectTab, static_cast<int>(panel->tabs.size()) - 1);
    EXPECT_EQ(panel->type, PanelType::Pet);
    PaintTab();
    EXPECT_NE(TextOf(u"Tấn công: 999"), nullptr);
    EXPECT_EQ(TextOf(u"Tấn công: 450"), nullptr);
}

}  // namespace
