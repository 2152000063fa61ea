/*
 * Builds the HUD, lays it out, and answers small queries about the panel and the map's objects.
 * The constructor loads pictures and creates the buttons, and InitButton then places them in
 * chains, each measured from a neighbour or a screen edge. Pictures, hit-text slots and team box
 * bounds are static, so every instance shares them until ResetStatics clears them.
 */
#include "Screens/GameScreen.h"

#include "Commands/CmdAuto.h"
#include "Commands/CmdBean.h"
#include "Commands/CmdChangeFocus.h"
#include "Commands/CmdSkill.h"
#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Dialogs/ChatTextField.h"
#include "Entites/BigMonster.h"
#include "Entites/Npc.h"
#include "Entites/NpcTemplate.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "GraphicCustoms/StaticObj.h"
#include "InputCustoms/GamePad.h"
#include "InputCustoms/TextField.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/TabPanel.h"
#include "Models/TextGlobal.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::array<std::shared_ptr<Image>, 4> GameScreen::imgGender;
const std::array<std::u16string, 6> GameScreen::strFlags = {u"Tắt", u"Đồ sát", u"Cờ Đỏ",
                                                            u"Cờ Xanh", u"Cờ Vàng", u"Cờ Lục"};
std::shared_ptr<Image> GameScreen::imgLineSkill;
std::array<std::u16string, GameScreen::kFlyTextSlots> GameScreen::flyTextString;
// Parallel arrays: index i in each of them, and in flyTextString and flyTextColor, describes the
// same hit text.
std::array<int, GameScreen::kFlyTextSlots> GameScreen::flyTextX, GameScreen::flyTextY, GameScreen::flyTextYTo,
    GameScreen::flyTextDx, GameScreen::flyTextDy, GameScreen::flyTextState, GameScreen::flyTime;
std::array<std::shared_ptr<MyFont>, GameScreen::kFlyTextSlots> GameScreen::flyTextColor;
std::vector<std::u16string> GameScreen::chatvips;
int GameScreen::xTeamPaint = 0, GameScreen::yTeamPaint = 0, GameScreen::xMinTeamPaint = 0,
    GameScreen::yMinTeamPaint = 0, GameScreen::xMaxTeamPaint = 0, GameScreen::yMaxTeamPaint = 0;

namespace {
bool staticImagesLoaded = false;
const std::string kHud = "MainImages/GameScrs/";

// Frees every slot. The state of -1 is what marks it free; the zeros and the released font only
// drop leftovers.
void ClearFlyTextSlots() {
    for (int i = 0; i < GameScreen::kFlyTextSlots; ++i) {
        GameScreen::flyTextString[i].clear();
        GameScreen::flyTextX[i] = GameScreen::flyTextY[i] = GameScreen::flyTextYTo[i] = 0;
        GameScreen::flyTextDx[i] = GameScreen::flyTextDy[i] = GameScreen::flyTime[i] = 0;
        GameScreen::flyTextState[i] = -1;
        GameScreen::flyTextColor[i].reset();
    }
}

// A HUD picture button of the class C from its three pictures "name", "name_focus", "name_click".
template <class C>
std::shared_ptr<C> HudButton(const std::string& name, IActionListener* listener, int action, ActionObject p = {}) {
    return std::make_shared<C>(kHud + name, kHud + name + "_focus", kHud + name + "_click", listener, action,
                               std::move(p));
}

// Places b left of other, 10 pixels apart, on the same row.
void LeftOf(Command& b, const Command& other) {
    // Needs other's final x and b's width. With other at 700 and b 60 wide, b lands at 630.
    b.x = other.x - b.w - 10;
    b.y = other.y;
}
}  // namespace

void GameScreen::LoadStaticImages() {
    if (staticImagesLoaded) return;
    // Set before the loads, so they are attempted once until ResetStatics clears the flag.
    staticImagesLoaded = true;
    for (size_t i = 0; i < imgGender.size(); ++i)
        imgGender[i] = PictureCache::Load(kHud + "img_gender_" + std::to_string(i));
    imgSelect = PictureCache::Load(kHud + "imgFocus");
}

void GameScreen::ResetStatics() {
    staticImagesLoaded = false;
    imgSelect.reset();
    imgGender = {};
    // hpPoint is a reference to CmdBean's counter and imgLight one to PanelRow's picture, so
    // clearing them here changes what those classes see as well.
    hpPoint = 0;
    imgLineSkill.reset();
    imgLight.reset();
    ClearFlyTextSlots();
    chatvips.clear();
    xTeamPaint = yTeamPaint = xMinTeamPaint = yMinTeamPaint = xMaxTeamPaint = yMaxTeamPaint = 0;
    CmdAuto::ResetForTests();
    CmdBean::ResetForTests();
    CmdSkill::ResetForTests();
}

GameScreen::GameScreen(ScreenManager* screenManager) : MyScreen(screenManager) {
    LoadStaticImages();
    cmdDie = std::make_shared<Command>(PlayerText::DIES[0], this, ACTION_DIE);
    // Created hidden, and placed here once at the bottom centre; InitButton does not move it.
    cmdDie->isShow = false;
    cmdDie->x = Canvas::w / 2 - cmdDie->w / 2;
    cmdDie->y = Canvas::h - cmdDie->h - 10;

    cmdChat = HudButton<Command>("img_chat", this, ACTION_CHAT);
    cmdArea = HudButton<Command>("img_area", this, ACTION_AREA);
    cmdGift = HudButton<Command>("img_gift", this, ACTION_GIFT);
    cmdAuto = std::make_shared<CmdAuto>(this, ACTION_AUTO);
    cmdCapsule = HudButton<Command>("img_capsule", this, ACTION_CAPSULE);
    cmdBag = HudButton<Command>("img_bag", this, ACTION_BAG);
    cmdClan = HudButton<Command>("img_clan", this, ACTION_CLAN);
    cmdMess = HudButton<Command>("img_mess", this, ACTION_MESS);
    cmdOption = HudButton<CmdChangeFocus>("img_option", this, ACTION_OPTION);
    cmdLogout = HudButton<CmdChangeFocus>("img_logout", this, ACTION_LOGOUT, -1);
    cmdTask = HudButton<CmdChangeFocus>("img_task", this, ACTION_TASK, -1);
    cmdChangeFocus = HudButton<CmdChangeFocus>("img_change_focus", this, ACTION_CHANGE_FOCUS);
    cmdBean = std::make_shared<CmdBean>(this, ACTION_BEAN);
    cmdAttack = HudButton<Command>("img_attack", this, ACTION_ATTACK);
    cmdQues = HudButton<Command>("img_menu_player", this, ACTION_QUES);
    // Hidden at first and left out of InitButton, so whoever shows it must also give it a
    // position.
    cmdQues->isShow = false;
    cmdQues->anchor = StaticObj::VCENTER_HCENTER;
    cmdQues->isFollowWithCamera = true;

    imgBgrTask = PictureCache::Load(kHud + "img_bgr_task");
    imgDoubleArrow = PictureCache::Load(kHud + "img_double_arrow");
    imgHeadMonster = PictureCache::Load(kHud + "img_head_monster");
    // Stored through the reference into PanelRow, so the blinking panel rows get the picture from
    // this load too.
    imgLight = PictureCache::Load(kHud + "img_light");
    imgBarFocus = PictureCache::Load(kHud + "img_bar_focus");
    imgBarFocusName = PictureCache::Load(kHud + "img_bar_name_focus");

    gamePad = std::make_shared<GamePad>();
    // Falls back to the canvas width when no screen manager has been set yet.
    textGlobal = std::make_shared<TextGlobal>(ScreenManager::instance ? ScreenManager::instance->w : Canvas::w);
    // All six slots send the same action id and are told apart by their index. Only slots 1 to 5
    // are given a place in InitButton.
    for (size_t i = 0; i < keySkills.size(); ++i)
        keySkills[i] = std::make_shared<CmdSkill>(this, ACTION_SKILL, static_cast<int>(i));

    imgBar = PictureCache::Load(kHud + "img_bar");
    imgBarHp = PictureCache::Load(kHud + "img_bar_hp");
    imgBarMp = PictureCache::Load(kHud + "img_bar_mp");
    // Static integers start at 0, which does not mean free, so the slots have to be set to -1
    // before the first hit text. This also wipes any texts left by an earlier instance.
    ClearFlyTextSlots();
    // Has to follow the creation of the buttons, since it dereferences them and reads their
    // widths. It also sets the team box bounds copied just below.
    InitButton();
    xTeamPaint = xMaxTeamPaint;
    yTeamPaint = yMaxTeamPaint;

    chatTxtField = std::make_shared<ChatTextField>();
    chatTxtField->name = u"Chat";
    chatTxtField->parentScreen = this;
    chatTxtField->textField->name = u"nhập nội dung chat";
    imgLineSkill = PictureCache::Load(kHud + "img_line_skill");
    isPaintSkill = true;
}

GameScreen::~GameScreen() = default;

// Rebuilds every position from the canvas size and keeps no earlier result, so it can run again
// after a resize. The order matters, because later buttons read the coordinates of earlier ones.
void GameScreen::InitButton() {
    const int W = Canvas::w;
    const int H = Canvas::h;
    cmdAttack->x = W - cmdAttack->w - 20;
    cmdAttack->y = H - cmdAttack->h - 20;

    // The top row is measured from the chat button's width, whatever the gift button's.
    cmdGift->x = W - cmdChat->w - 20;
    cmdGift->y = 20;
    // The top row grows leftwards from the gift button: area, clan, task, bag.
    LeftOf(*cmdArea, *cmdGift);
    LeftOf(*cmdClan, *cmdArea);
    LeftOf(*cmdTask, *cmdClan);
    LeftOf(*cmdBag, *cmdTask);

    // The second row hangs 10 pixels under the gift button and grows leftwards from logout:
    // option, messages, chat.
    cmdLogout->x = cmdGift->x;
    cmdLogout->y = cmdGift->y + cmdGift->h + 10;
    LeftOf(*cmdOption, *cmdLogout);
    LeftOf(*cmdMess, *cmdOption);
    LeftOf(*cmdChat, *cmdMess);

    // Skill slots by their centres, at fixed offsets from the bottom-right corner.
    static constexpr std::array<std::array<int, 3>, 5> kSlots{{
        {3, 223, 223}, {2, 266, 143}, {1, 259, 53}, {4, 143, 266}, {5, 53, 259}}};
    // Each row is slot, distance from the right edge, distance from the bottom. On a 1280 by 720
    // canvas slot 3 is centred at 1057, 497.
    for (const auto& [slot, dx, dy] : kSlots) {
        keySkills[static_cast<size_t>(slot)]->x = W - dx;
        keySkills[static_cast<size_t>(slot)]->y = H - dy;
    }
    // Slots are placed by their centres but the other buttons by their top-left corners, so the
    // sums below take half a slot's size to reach its edge.
    const CmdSkill& slot1 = *keySkills[1];
    const CmdSkill& slot5 = *keySkills[5];
    cmdChangeFocus->x = W - cmdChangeFocus->w - 10;
    // Sits 10 pixels above slot 5's top edge. With slot 5 centred at 461 and 80 high, a button 60
    // high gets y = 351.
    cmdChangeFocus->y = slot5.y - slot5.h / 2 - cmdChangeFocus->h - 10;
    LeftOf(*cmdCapsule, *cmdChangeFocus);

    // Leaves 7 pixels to slot 1's left edge and shares its bottom edge; the auto button then does
    // the same beside the bean button.
    cmdBean->x = slot1.x - slot1.w / 2 - cmdBean->w - 7;
    cmdBean->y = slot1.y + slot1.h / 2 - cmdBean->h;
    cmdAuto->x = cmdBean->x - cmdAuto->w - 7;
    cmdAuto->y = cmdBean->y + cmdBean->h - cmdAuto->h;

    xMinTeamPaint = W - 20;
    yMinTeamPaint = 0;
    xMaxTeamPaint = 0;
    yMaxTeamPaint = 0;
}

int GameScreen::GetHpPoint() { return CmdBean::BeansInBag(); }

void GameScreen::OpenPanelOn(const std::shared_ptr<TabPanel>& tab) {
    ScreenManager* manager = ScreenManager::instance;
    // Does nothing until the manager, its panel and the tab all exist.
    if (!manager || !manager->panel || !tab) return;
    // Only the tab's type is passed on, and it is set before Show so that the panel opens on the
    // right content.
    manager->panel->SetType(tab->type);
    manager->panel->Show();
}

void GameScreen::OpenPanelOnBag() { OpenPanelOn(TabPanel::tabInventory); }

void GameScreen::OpenPanelOnPlayersInMap() { OpenPanelOn(TabPanel::tabPlayerInMap); }

void GameScreen::ShowMenu() { OpenPanelOnBag(); }

void GameScreen::HideQuestion() {
    if (cmdQues) cmdQues->isShow = false;
}

bool GameScreen::IsLoadingMap() const { return Player::isLoadingMap; }

int GameScreen::ShockTicks() const { return Spaceship::tShock; }

// Returns the first match in list order, skipping empty entries and NPCs without a template; null
// when none matches.
std::shared_ptr<Npc> GameScreen::FindNpcInMap(int templateId) const {
    for (const auto& npc : npcs)
        if (npc && npc->template_ && npc->template_->id == templateId) return npc;
    return nullptr;
}

// The cast gives null for empty entries and ordinary monsters alike, so both are passed over.
// Classes derived from BigMonster match as well.
std::shared_ptr<BigMonster> GameScreen::FindBigMonster() const {
    for (const auto& monster : monsters)
        if (auto boss = std::dynamic_pointer_cast<BigMonster>(monster)) return boss;
    return nullptr;
}
