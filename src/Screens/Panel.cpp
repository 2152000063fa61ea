// The panel's state: construction, opening and closing, the table of types with their strips,
// set-ups and painters, the tick and the paint.
#include "Screens/Panel.h"

#include <string>

#include "Commands/CmdBag.h"
#include "Commands/CmdFlag.h"
#include "Commands/CmdFriend.h"
#include "Commands/CmdMini.h"
#include "Commands/CmdPlayerInMap.h"
#include "Commands/CmdPlayerMessage.h"
#include "Commands/CmdPotential.h"
#include "Commands/CmdSetting.h"
#include "Commands/CmdSkill.h"
#include "Commands/Command.h"
#include "Commands/ItemPanel.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/ClientInput.h"
#include "Entites/MonsterPet.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "InputCustoms/TextField.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Screens/GameScreen.h"
#include "Services/Service.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

const std::array<int64_t, 16> Panel::STONE_UPGRADE = {10,     30,     120,    480,     768,     1152,
                                                      2304,   9216,   16384,  40960,   163840,  327680,
                                                      655360, 1310720, 2621440, 5242880};
const std::array<int, 11> Panel::XU_UPGRADE_STONE = {500,    1000,   2000,    4000,    10000,  40000,
                                                     100000, 250000, 600000, 1000000, 2000000};
const std::array<int64_t, 12> Panel::STONE = {1, 4, 16, 64, 256, 1024, 4096, 16384, 65536, 262144, 1048576, 3096576};

namespace {
const std::string kDir = "MainImages/Panels/";

std::shared_ptr<Image> Load(const std::string& name) { return PictureCache::Load(kDir + name); }

// The array's own length decides how many pictures are loaded, numbered from 0: an array of three
// asks for the prefix followed by 0, 1 and 2.
template <size_t N>
void LoadNumbered(std::array<std::shared_ptr<Image>, N>& images, const std::string& prefix) {
    for (size_t i = 0; i < N; ++i) images[i] = Load(prefix + std::to_string(i));
}
}  // namespace

// Builds what lasts as long as the panel: pictures, fixed buttons, inputs and equipment cells. The
// state of a single opening is left to SetType, and positions to SetType and the tabs' set-ups.
// The buttons are given this panel as their listener, so it has to outlive any press on them.
Panel::Panel(ScreenManager* screenManager) : screenManager(screenManager) {
    // Pictures first: a cell takes its size from the cell background.
    imgBgrBig = Load("img_bgr");
    imgBgrSmall = Load("img_bgr_small");
    imgTitle = Load("img_title");
    imgTitleFocus = Load("img_title_focus");
    imgTitleSelect = Load("img_title_select");
    imgTitleSelectFocus = Load("img_title_select_focus");
    imgBorderCoin = Load("img_border_coin");
    imgCoin = Load("img_coin");
    imgWallBag = Load("img_wall_bag");
    imgBgrInfoPlayer = Load("img_bgr_info_player");
    imgBgrInfoUpgrade = Load("img_bgr_info_upgrade");
    imgBgrSkill = Load("img_bgr_skill");
    imgHintWay = Load("img_hint_way");
    imgBgrItem = Load("img_bgr_item");
    imgDiamond = Load("img_diamond");
    imgSelectItem = Load("img_click_item");
    imgBgrPotential = Load("img_bgr_potential");
    imgBgrPotentialFocus = Load("img_bgr_potential_focus");
    imgItemShop = Load("btn_item_shop");
    imgItemShopFocus = Load("btn_item_shop_focus");
    imgItemShopClick = Load("btn_item_shop_click");
    imgItemTrade = Load("btn_item_trade");
    imgItemTradeFocus = Load("btn_item_trade_focus");
    imgItemTradeClick = Load("btn_item_trade_click");
    imgArea = Load("img_area");
    imgBgrAchivement = Load("img_bgr_achivement");
    imgBtnSmall = Load("btn_small");
    imgBtnSmallFocus = Load("btn_small_focus");
    imgBtnSmallClick = Load("btn_small_click");
    imgBtnMini = Load("btn_cmd_mini");
    imgBtnMiniFocus = Load("btn_cmd_mini_focus");
    imgBtnMiniClick = Load("btn_cmd_mini_click");
    imgClanMember = Load("btn_clan_member");
    imgClanMemberFocus = Load("btn_clan_member_focus");
    imgClanMemberClick = Load("btn_clan_member_click");
    LoadNumbered(effectItemUpgrades, "EffectItemUpgrades/eff");
    LoadNumbered(effectRedItemUpgrades, "EffectItemUpgrades/effr");
    LoadNumbered(effectYellowItemUpgrades, "EffectItemUpgrades/effy");
    LoadNumbered(bgrItemUpgrades, "EffectItemUpgrades/bg");
    LoadNumbered(imgGender, "img_gender_");

    // The fixed commands.
    cmdClose = std::make_shared<Command>(kDir + "btn_close", kDir + "btn_close_focus", kDir + "btn_close_click", this,
                                         PanelAction::Close);
    const auto bag = Load("btn_bag");
    const auto bagClick = Load("btn_bag_click");
    // Buttons of one group share an action id and are told apart by index: 0 to 3 for the bag
    // group, 0 to 2 for the disciple group. The plain picture also serves as the focus picture.
    const auto makeBag = [&](const std::u16string& caption, int action, int index) {
        return std::make_shared<CmdBag>(caption, bag, bag, bagClick, this, action, index);
    };
    cmdBag = makeBag(u"Túi đồ", PanelAction::BagSubTab, 0);
    cmdBox = makeBag(u"Rương đồ", PanelAction::BagSubTab, 1);
    cmdOutFit = makeBag(u"Trang bị", PanelAction::BagSubTab, 2);
    cmdInfoPlayer = makeBag(u"Thông tin", PanelAction::BagSubTab, 3);
    cmdTabDisciples = {makeBag(u"Thông tin", PanelAction::DiscipleSubTab, 0),
                       makeBag(u"Kĩ năng", PanelAction::DiscipleSubTab, 1),
                       makeBag(u"Trạng thái", PanelAction::DiscipleSubTab, 2)};
    cmdChat = std::make_shared<Command>(kDir + "btn_small", kDir + "btn_small_focus", kDir + "btn_small_click", u"Chat",
                                        this, PanelAction::SendChat);
    itemUpgrade = std::make_shared<ItemPanel>(this, PanelAction::UpgradeCell);
    itemNextUpgrade = std::make_shared<ItemPanel>(this, PanelAction::NextUpgradeCell);
    cmdUpgrade = std::make_shared<CmdMini>(u"Cường hóa", this, PanelAction::Upgrade);
    cmdTrade = std::make_shared<CmdMini>(u"Khóa", this, PanelAction::TradeLock);
    cmdAddCoin = std::make_shared<Command>(kDir + "btn_add", kDir + "btn_add_focus", kDir + "btn_add_click", this,
                                           PanelAction::TradeAddCoin);
    for (int i = 0; i < 4; ++i) {
        // The index i names both the stat the button raises and its picture, so the two must keep
        // the same order.
        cmdPotentials[i] = std::make_shared<CmdPotential>(this, PanelAction::PotentialButton, i);
        cmdPotentials[i]->icon = Load("img_potential_" + std::to_string(i));
    }
    textChat = std::make_shared<TextField>(kDir + "input_chat");
    // The field and the panel share this one button, so cmdChat has to be made before the field is
    // wired.
    textChat->command = cmdChat;
    textChat->name = u"Nhập nội dung chat";
    textChat->maxTextLength = 200;

    // The # is the mark that UpPointInfo replaces: with an amount of 500 the line reads "500 tiềm
    // năng tăng 1đ".
    upPointPotentialInfo = u"# tiềm năng tăng 1đ";
    tabInfo = std::make_shared<TabInfo>();
    // The cells exist from the start, without an action yet; laying out the equipment frame takes
    // the action id to use.
    for (auto& cell : itemsBody) cell = std::make_shared<ItemPanel>();

    infosUpgrade = {u"- Vào túi đồ chọn trang bị cần cường hóa", u"- Sau đó chọn đá cường hóa",
                    u"- Có thể chọn thêm Bùa bảo vệ để chống giảm cấp khi cường hóa thất bại (chỉ có thể sử dụng "
                    u"đối với trang bị từ cấp 8 trở lên)",
                    u"- Cường hóa thất bại có thể bị giảm cấp nhưng không bị giảm chỉ số gốc"};
    strFlags = {u"Tắt",    u"Đồ sát", u"Cờ đen", u"Cờ Đỏ",  u"Cờ Xanh",
                u"Cờ Vàng", u"Cờ Lục", u"Cờ Cam", u"Cờ Tím", u"Cờ Lam"};
    infoFlags[0] = u"Tăng 0% exp, xu khi đánh quái";
    infoFlags[1] = u"Tăng 20% exp, xu khi đánh quái";
    infoFlags[2] = u"Tăng 15% exp, xu khi đánh quái";
    // infoFlags runs parallel to strFlags. Entries 0 to 2 have texts of their own (0%, 20% and
    // 15%), and the colours from 3 to 9 share the 10% line.
    for (size_t i = 3; i < infoFlags.size(); ++i) infoFlags[i] = u"Tăng 10% exp, xu khi đánh quái";

    chatTxtField = std::make_shared<ChatTextField>();
    // Both inputs report back to this panel, which receives their text through its OnChatFromMe
    // overloads.
    chatTxtField->parentScreen = this;
    clientInput = std::make_shared<ClientInput>();
    clientInput->chatable = this;
}

Panel::~Panel() = default;

// Being static, this reaches just the pictures shared through static members; a panel's own frame
// and title pictures stay with it. The shared ones are then null until another Panel is
// constructed.
void Panel::ResetForTests() {
    imgBgrItem = imgDiamond = imgSelectItem = imgBgrPotential = imgBgrPotentialFocus = nullptr;
    bgrItemUpgrades = {};
    effectItemUpgrades = effectRedItemUpgrades = effectYellowItemUpgrades = imgGender = {};
    imgItemShop = imgItemShopFocus = imgItemShopClick = nullptr;
    imgItemTrade = imgItemTradeFocus = imgItemTradeClick = nullptr;
    imgArea = imgBgrAchivement = nullptr;
    imgBtnSmall = imgBtnSmallFocus = imgBtnSmallClick = nullptr;
    imgBtnMini = imgBtnMiniFocus = imgBtnMiniClick = nullptr;
    imgClanMember = imgClanMemberFocus = imgClanMemberClick = nullptr;
}

// ---- The table of types. ----
//
// One row per type: the strip it opens with, the set-up SetTab runs, the painter and the rows that
// take its input. A tab family fills its types' set-up and painter from its own file; until then
// the row's list shows empty.

const std::array<Panel::TypeRow, Panel::kTypeCount>& Panel::Types() {
    using P = Panel;
    namespace T = PanelType;
    // Built once, on the first call, and indexed by type, so the order of the assignments is free.
    // The strip of a row is read when SetType opens that type; SetTab switches to another type's
    // set-up and painter but keeps the strip already there.
    static const std::array<TypeRow, kTypeCount> types = [] {
        const std::vector<TabEntry> chats = {
            {T::ChatGlobal}, {T::ChatTeam}, {T::ChatClan}, {T::ChatPlayer}, {T::ChatServer}};
        const std::vector<TabEntry> tasks = {{T::Task}, {T::TaskOrther}};
        // An entry with -1 makes a tab for this opening with its own caption. Choosing "Tin nhắn"
        // therefore shows the clan chat while the clan strip stays, and the shared chat tab's name
        // is left alone.
        const std::vector<TabEntry> clan = {{T::ClanInfo}, {T::ClanMember}, {-1, u"Tin nhắn", T::ChatClan}};
        std::array<TypeRow, kTypeCount> t;
        t[T::Inventory] = {{}, &P::AddOwnTabs, &P::SetTabBag, &P::PaintBag, &P::RowsBag};
        t[T::Skill] = {{}, &P::AddOwnTabs, &P::SetTabSkill, &P::PaintSkill, &P::RowsSkill};
        t[T::Upgrade] = {{{T::Upgrade}, {T::Inventory}}, nullptr, &P::SetTabUpgrade, &P::PaintUpgrade, &P::RowsUpgrade};
        t[T::Shop] = {{}, &P::AddShopTabs, &P::SetTabShop, &P::PaintShop, &P::RowsShop};
        t[T::Task] = {tasks, nullptr, &P::SetTabTask, &P::PaintTask, nullptr};
        t[T::TaskOrther] = {tasks, nullptr, &P::SetTabTaskOrther, &P::PaintTaskOrther, nullptr};
        t[T::Area] = {{{T::Area}}, nullptr, &P::SetTabArea, &P::PaintArea, &P::RowsArea};
        t[T::Friend] = {{{T::Friend}}, nullptr, &P::SetTabFriend, &P::PaintFriend, &P::RowsFriend};
        t[T::Enemy] = {{{T::Enemy}}, nullptr, &P::SetTabEnemy, &P::PaintEnemy, &P::RowsEnemy};
        t[T::Top] = {{{T::Top}}, nullptr, &P::SetTabTop, &P::PaintTop, &P::RowsTop};
        t[T::MapSpaceship] = {
            {{T::MapSpaceship}}, nullptr, &P::SetTabMapSpaceship, &P::PaintMapSpaceship, &P::RowsMapSpaceship};
        t[T::Achievement] = {
            {{T::Achievement}}, nullptr, &P::SetTabAchivement, &P::PaintAchivement, &P::RowsAchievement};
        t[T::Notification] = {{{T::Notification}}, nullptr, &P::SetTabNotification, &P::PaintNotification, nullptr};
        t[T::Team] = {
            {{T::Team}, {-1, u"Tin nhắn", T::ChatTeam}}, nullptr, &P::SetTabTeam, &P::PaintTeam, &P::RowsTeam};
        t[T::ChatGlobal] = {chats, nullptr, &P::SetTabChatGlobal, &P::PaintChatGlobal, &P::RowsChatChannel};
        t[T::ChatClan] = {chats, nullptr, &P::SetTabChatClan, &P::PaintChatClan, &P::RowsChatChannel};
        t[T::ChatTeam] = {chats, nullptr, &P::SetTabChatTeam, &P::PaintChatTeam, &P::RowsChatChannel};
        t[T::ChatPlayer] = {chats, nullptr, &P::SetTabChatPlayer, &P::PaintChatPlayer, &P::RowsChatPlayer};
        t[T::Trade] = {{{T::Trade}, {T::Inventory}}, nullptr, &P::SetTabTrade, &P::PaintTrade, &P::RowsTrade};
        t[T::ClanInfo] = {clan, nullptr, &P::SetTabClanInfo, &P::PaintClanInfo, &P::RowsClanInfo};
        t[T::ClanMember] = {clan, nullptr, &P::SetTabClanMember, &P::PaintClanMember, &P::RowsClanMember};
        t[T::ViewPlayer] = {{}, &P::AddViewPlayerTabs, &P::SetTabViewPlayer, &P::PaintViewPlayer, &P::RowsBody};
        t[T::Setting] = {{{T::Setting}}, nullptr, &P::SetTabSetting, &P::PaintSetting, &P::RowsSetting};
        t[T::Flag] = {{{T::Flag}}, nullptr, &P::SetTabFlag, &P::PaintFlag, &P::RowsFlag};
        t[T::ChatServer] = {chats, nullptr, &P::SetTabChatServer, &P::PaintChatServer, nullptr};
        t[T::MiniGame] = {{{T::MiniGame}}, nullptr, &P::SetTabMiniGame, &P::PaintMiniGame, &P::RowsMiniGame};
        t[T::Disciple] = {{}, &P::AddOwnTabs, &P::SetTabDisciple, &P::PaintDisciple, &P::RowsDisciple};
        t[T::Reward] = {{{T::Reward}}, nullptr, &P::SetTabReward, &P::PaintReward, &P::RowsReward};
        t[T::Gift] = {{{T::Gift}}, nullptr, &P::SetTabGift, &P::PaintGift, &P::RowsGift};
        t[T::PlayerInMap] = {{{T::PlayerInMap}, {T::SettingFocus}},
                             nullptr,
                             &P::SetTabPlayerInMap,
                             &P::PaintPlayerInMap,
                             &P::RowsPlayerInMap};
        // It has no strip of its own because it appears as the second tab of PlayerInMap, whose
        // strip remains while this type is current.
        t[T::SettingFocus] = {{}, nullptr, &P::SetTabSettingFocus, &P::PaintSettingFocus, &P::RowsSettingFocus};
        t[T::Pet] = {{}, &P::AddOwnTabs, &P::SetTabPet, &P::PaintPet, &P::RowsBody};
        return t;
    }();
    return types;
}

// Guards the table against a type outside 0 to kTypeCount - 1. Callers test for null, so such a
// type gets no tabs, no set-up and no painter, just the bare frame.
const Panel::TypeRow* Panel::TypeOf(int type) {
    if (type < 0 || type >= kTypeCount) return nullptr;
    return &Types()[type];
}

// The strip of the own character, shared by the bag, skill, disciple and pet types. It depends on
// whether a disciple exists at the moment of opening, so the pet tab is third without one and
// fourth with one.
void Panel::AddOwnTabs() {
    tabs.push_back(TabPanel::tabInventory);
    tabs.push_back(TabPanel::tabSkill);
    if (Player::disciple) {
        indexTabDisciple = 0;
        tabs.push_back(TabPanel::tabDisciple);
    }
    // petMenu also holds a viewed player's pet, so it is pointed back at the own pet here. It may
    // become null, yet the pet tab is added either way.
    petMenu = Player::pet;
    tabs.push_back(TabPanel::tabPet);
}

// One tab per page, in page order, then the bag. The page tabs all have the type Shop, so tabIndex
// is what tells which page is shown: with three pages, 0 to 2 are pages and 3 is the bag.
// itemsShop must be filled before SetType runs.
void Panel::AddShopTabs() {
    for (const auto& page : itemsShop) tabs.push_back(std::make_shared<TabPanel>(page.first, PanelType::Shop));
    tabs.push_back(TabPanel::tabInventory);
}

// A second viewer adds the "Đệ tử" tab at index 1 and pushes the pet tab from 1 to 2. That tab has
// the type ViewPlayer as well, so its set-up and painter have to look at tabIndex to choose the
// sheet.
void Panel::AddViewPlayerTabs() {
    tabs.push_back(TabPanel::tabViewPlayer);
    if (viewers.size() >= 2) tabs.push_back(std::make_shared<TabPanel>(u"Đệ tử", PanelType::ViewPlayer));
    tabs.push_back(TabPanel::tabPet);
}

void Panel::SetUpList() { SetListRect(); }

// Runs the current type's set-up through its table row, leaving the strip and indexSelect
// untouched. A row without a set-up falls back to SetUpList, and a type outside the table does
// nothing.
void Panel::SetUpAgain() {
    if (const TypeRow* row = TypeOf(type)) (this->*(row->setUp ? row->setUp : &Panel::SetUpList))();
}

// ---- Opening and closing. ----

void Panel::Open(int newType, Handed how) {
    // A list cut short leaves the panel's type, tabs and visibility as they were.
    if (how != Handed::Whole) return;
    SetType(newType);
    Show();
}

// Starts a new opening from a clean state. The teams, the upgrade choice and both trade offers are
// emptied here, so they must be filled after this call. What the strip is built from, such as the
// shop pages and the viewers, must be set before it. The panel is not made visible; that is left
// to Show.
void Panel::SetType(int newType) {
    tabIndex = 0;
    type = newType;
    indexUpgrade = -1;
    itemsUpgrade.clear();
    indexsUpgrade.clear();
    tabs.clear();
    teams.clear();
    itemsTrade.clear();
    itemsPlayerTrade.clear();
    coinTrade = coinPlayerTrade = 0;
    isLock = isPlayerLock = isAccept = isPlayerAccept = false;
    isTradeCancelSent = false;
    // Chosen before the frame is measured below, since w and h come from this picture.
    imgBgr = imgBgrBig;
    isShowBag = isShowOutFit = true;

    if (const TypeRow* row = TypeOf(newType)) {
        // A shared tab is the same object in each strip that lists it, so its place and pictures
        // are rewritten by SetTab. A named one is created here and belongs to this strip.
        for (const TabEntry& tab : row->tabs)
            tabs.push_back(tab.shared >= 0 ? TabPanel::All()[tab.shared]
                                          : std::make_shared<TabPanel>(tab.name, tab.type));
        if (row->moreTabs) (this->*row->moreTabs)();
    }
    w = Image::getImageWidth(imgBgr);
    h = Image::getImageHeight(imgBgr);
    // The frame is centred by its picture's size: an 800-wide frame on a 1000-wide canvas starts
    // at x = 100.
    x = (Canvas::w - w) / 2;
    y = (Canvas::h - h) / 2;
    cmdClose->x = x + w + 10;
    cmdClose->y = y + 10;
    // Comes last because the tab buttons are placed from x and y, and the type's set-up may build
    // on the frame and the strip.
    SetTab(newType);
}

// Does not set tabIndex: the caller must do so first, as it decides which button gets the selected
// pictures. The type passed in need not match that tab, so the two have to be kept in step by the
// caller.
void Panel::SetTab(int newType) {
    // The old selection indexed another type's rows and would point at an unrelated one here.
    indexSelect = -1;
    type = newType;
    for (size_t i = 0; i < tabs.size(); ++i) {
        TabPanel& tab = *tabs[i];
        const bool selected = static_cast<int>(i) == tabIndex;
        tab.isShow = true;
        tab.image = selected ? imgTitleSelect : imgTitle;
        tab.imageFocus = tab.imageClick = selected ? imgTitleSelectFocus : imgTitleFocus;
        tab.w = Image::getImageWidth(tab.image);
        tab.h = Image::getImageHeight(tab.image);
        // Each button is offset by its own width: at 120 wide, the third starts at x + 260. The
        // selected and plain pictures must be equally wide for the strip to stay even.
        tab.x = x + 20 + static_cast<int>(i) * tab.w;
        // The button reaches 5 pixels below the frame's top edge; Paint draws the frame
        // afterwards, over that overlap.
        tab.y = y - tab.h + 5;
        tab.caption = tab.name;
        tab.anchor = StaticObj::TOP_LEFT;
        tab.actionId = PanelAction::SelectTab;
        // Hands the tab's position to the SelectTab action, since several tabs may share one type.
        tab._object = static_cast<int>(i);
        tab.actionListener = this;
    }
    // A type whose tab family is still to come shows an empty list, not the last type's scroll.
    SetUpAgain();
}

// Hides the panel but keeps its tabs and lists, so calling it again is possible and must not
// repeat the trade cancel.
void Panel::Close() {
    isShow = false;
    // A stale pop-up or input would act on an old item at the next opening.
    tabInfo->Close();
    chatTxtField->Close();
    clientInput->isShow = false;
    // The strip is asked rather than the type, because a trade also shows the bag: there the type
    // is Inventory although the trade is still running. An accepted offer is left standing, and
    // the flag keeps a second Close from sending the cancel again until SetType clears it.
    if (!isAccept && !isTradeCancelSent && HasTab(TabPanel::tabTrade)) {
        Service::TradeAction(2, -1, -1, -1);
        isTradeCancelSent = true;
    }
    typeShop = 0;
}

// Compares the objects, not their types, so a tab made for one opening does not count as the
// shared tab of the same type.
bool Panel::HasTab(const std::shared_ptr<TabPanel>& tab) const {
    for (const auto& t : tabs)
        if (t == tab) return true;
    return false;
}

// One unread conversation is enough; null rows are skipped.
bool Panel::IsNewPlayerMessage() const {
    for (const auto& chat : cmdChatPlayers)
        if (chat && chat->isNew) return true;
    return false;
}

// World and server messages do not count here. The menu bar uses this answer for the light on its
// chat button.
bool Panel::IsNewMessage() const { return isNewMessageClan || isNewMessageTeam || IsNewPlayerMessage(); }

// ---- Tick. ----

void Panel::Update() {
    // The first shown overlay takes the whole tick: scrolling, the chat field and any other
    // overlay wait until it closes.
    if (tabInfo->isShow) return tabInfo->Update();
    if (chatTxtField->isShow) return chatTxtField->Update();
    if (clientInput->isShow) return clientInput->Update();

    // yPointerDown holds the last position already counted, not just the press. Moving from 300 to
    // 280 adds 20 to the target, then 280 is stored so the same move is not added twice. It is
    // stored even when no rectangle is held, so a later drag does not start with a jump.
    if (yPointerDown != pointerY) {
        const int d = yPointerDown - pointerY;
        if (isPointerDownInScroll) cmyTo += d;
        if (isPointerDownInScrollInfo) cmyInfoTo += d;
        yPointerDown = pointerY;
    }
    // The same for sideways drags, kept apart so that either direction can move alone.
    if (xPointerDown != pointerX) {
        const int d = xPointerDown - pointerX;
        if (isPointerDownInScroll) cmxTo += d;
        if (isPointerDownInScrollInfo) cmxInfoTo += d;
        xPointerDown = pointerX;
    }
    // While the list is held its target may run past the ends; once released it is brought back
    // within the limits. This comes before the easing so that the offset moves toward a valid
    // target.
    if (!isPointerDownInScroll) {
        cmyTo = ClampScroll(cmyTo, cmyLim);
        cmxTo = ClampScroll(cmxTo, cmxLim);
    }
    // cmy and cmx are the offsets in use and follow their targets gradually, so a drag or a limit
    // changes the list smoothly.
    cmy = EaseToward(cmy, cmyTo);
    cmx = EaseToward(cmx, cmxTo);
    // The second rectangle has its own hold flag, targets and limits, so holding one does not
    // suspend the clamping of the other.
    if (!isPointerDownInScrollInfo) {
        cmyInfoTo = ClampScroll(cmyInfoTo, cmyInfoLim);
        cmxInfoTo = ClampScroll(cmxInfoTo, cmxInfoLim);
    }
    cmyInfo = EaseToward(cmyInfo, cmyInfoTo);
    cmxInfo = EaseToward(cmxInfo, cmxInfoTo);
    textChat->Update();
}

// ---- Paint. ----

void Panel::Paint(MyGraphics& g) {
    // Clears whatever clip or shift an earlier painter left, as the strip and frame are placed in
    // canvas coordinates.
    g.Reset();
    for (size_t i = 0; i < tabs.size(); ++i) {
        TabPanel& tab = *tabs[i];
        tab.Paint(g, static_cast<int>(i) == tabIndex);
        // Decided by the tab's type, so the "Tin nhắn" tabs in the team and clan strips light up
        // as well as the shared chat tabs.
        const bool unread = (tab.type == PanelType::ChatTeam && isNewMessageTeam) ||
                            (tab.type == PanelType::ChatClan && isNewMessageClan) ||
                            (tab.type == PanelType::ChatPlayer && IsNewPlayerMessage());
        // Blinks in the rhythm of the menu bar's light: ticks 30 to 44 show it, 45 to 59 do not.
        if (unread && Canvas::gameTick % 30 <= 14)
            g.DrawImage(GameScreen::imgLight, tab.x + tab.w / 2, tab.y + tab.h / 2, StaticObj::VCENTER_HCENTER);
    }
    // Drawn after the tabs, to cover their lower edge, and before the type's content, which it
    // would otherwise hide.
    g.DrawImage(imgBgr, x, y);
    cmdClose->Paint(g);
    // The painter is looked up by type, not by tabIndex; without one, the frame stays empty.
    if (const TypeRow* row = TypeOf(type); row && row->paint) (this->*row->paint)(g);
    // The type's painter may leave a clip or scroll shift behind, which would cut or move the
    // overlays.
    g.Reset();
    // Overlays come last to lie above the content; if several were shown, the multi-field input
    // would be on top.
    if (tabInfo->isShow) tabInfo->Paint(g);
    if (chatTxtField->isShow) chatTxtField->Paint(g);
    if (clientInput->isShow) clientInput->Paint(g);
}
