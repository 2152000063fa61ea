#pragma once
// The in-game panel: the game screen's one tabbed window. It shows one of 32 panel types at a
// time (bag, skills, shop, chats, trade, clan, settings, ...) under a strip of tab buttons, with
// three overlays over it: the detail pop-up, the one-line input and the multi-field input.
//
// The class is split by concern: Panel.cpp (state, opening, the table of types, update, paint),
// PanelInput.cpp (input routing and scrolling), PanelActions.cpp (the frame's actions, what the
// actions share, and the join of the families' action tables), PanelTextInput.cpp (answers of the
// inputs and the repeated jobs they start), PanelDetails.cpp (the pop-up's texts and buttons),
// PanelLayout.cpp (the patterns the tabs share), then one file per tab family (PanelSkill.cpp,
// ...), each filling its types' rows of the table in Panel.cpp and holding its own actions' table.
// The types and action ids are named in Models/PanelType.h and Screens/PanelAction.h.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Commands/ActionTable.h"
#include "Commands/DestinationList.h"
#include "Commands/IActionListener.h"
#include "Commands/IChatable.h"
#include "Commands/PanelRow.h"
#include "Models/PanelScroll.h"
#include "Models/PanelType.h"
#include "Screens/PanelAction.h"

class ChatTextField;
class ClientInput;
class CmdAchievement;
class CmdArea;
class CmdBag;
class CmdClanMember;
class CmdFlag;
class CmdFriend;
class CmdGift;
class CmdMap;
class CmdMenu;
class CmdMessage;
class CmdMini;
class CmdPlayerInMap;
class CmdPlayerMessage;
class CmdPlayerMiniGame;
class CmdPotential;
class CmdSetting;
class CmdSettingFocus;
class CmdSkill;
class CmdTeam;
class CmdTop;
class Command;
class GameScreen;
class Image;
class Item;
class ItemPanel;
class MonsterPet;
class MyGraphics;
class Player;
class ScreenManager;
class Skill;
class TabInfo;
class TabPanel;
class TextField;

class Panel : public IActionListener, public IChatable, public DestinationList, public PanelRow, public PanelScroll {
public:
    static constexpr int kTypeCount = PanelType::kCount;
    static constexpr int kBodyCells = 20;
    // Inset of a list tab's rectangle from the frame, on every side.
    static constexpr int kListInset = 35;
    // Gap between grid cells and rows, and the margin under a list's last row.
    static constexpr int kGap = 7;
    static constexpr int kWheelStep = 20;

    // Item-detail kinds: which buttons the item pop-up carries.
    static constexpr int VIEW_ITEM_BAG = 0, VIEW_ITEM_BODY = 1, VIEW_ITEM_BOX = 2, VIEW_ITEM_UPGRADE_BAG = 3,
                         VIEW_ITEM_UPGRADE_TAB = 4, VIEW_ITEM_UPGRADE_LIST = 5, VIEW_TIEM_SHOP = 6,
                         VIEW_ITEM_SHOP_BAG = 7, VIEW_ITEM_TRADE_BAG = 8, VIEW_ITEM_TRADE = 9,
                         VIEW_ITEM_TRADE_PLAYER = 10, VIEW_ITEM_VIEW_PLAYER = 11, VIEW_ITEM_DISCIPLE = 12,
                         VIEW_TIEM_REWARD = 13, VIEW_ITEM_PET = 14;

    explicit Panel(ScreenManager* screenManager = nullptr);
    ~Panel() override;

    // Opening and closing.
    void Show() { isShow = true; }
    // Hides the panel and its overlays, cancels a trade not yet accepted (once per trade) and
    // leaves the shop mode.
    virtual void Close();
    // Resets what one opening owns, lays out the strip of the type, centres the frame and sets the
    // type's tab.
    void SetType(int type);
    // Lays out the tab buttons, makes type current and runs its set-up.
    void SetTab(int type);

    // ---- What the server's messages carry. The controllers read the bytes; each message then
    // hands the panel what it carries through one of these, which sets what the message replaces
    // and opens the tab the message opens. ----

    // How a message hands a list over: whole, which opens the list's tab, or broken off, which
    // keeps the rows read whole and opens nothing.
    enum class Handed { Whole, CutShort };

    // Lists that replace the one shown before and open their tab.
    void ShowAreas(std::vector<std::shared_ptr<CmdArea>> rows, Handed how = Handed::Whole);
    void ShowTops(std::vector<std::shared_ptr<CmdTop>> rows, Handed how = Handed::Whole);
    void ShowMiniGames(std::vector<std::shared_ptr<CmdPlayerMiniGame>> rows, Handed how = Handed::Whole);
    void ShowRewards(std::vector<std::shared_ptr<Item>> items, Handed how = Handed::Whole);
    void ShowGifts(int kind, std::vector<std::shared_ptr<CmdGift>> rows, Handed how = Handed::Whole);
    void ShowNotifications(std::vector<std::u16string> lines, Handed how = Handed::Whole);
    void ShowAchievements(std::vector<std::shared_ptr<CmdAchievement>> rows, Handed how = Handed::Whole);
    // The spaceship's destinations; lastId is the row of the last one flown to, -1 for none.
    void ShowDestinations(std::vector<std::shared_ptr<CmdMap>> rows, int lastId, Handed how = Handed::Whole);
    // The friend or enemy list replaced, or one person (by player id) taken out of it and the
    // rows after numbered again; either opens the list's tab.
    void ShowFriends(std::vector<std::shared_ptr<CmdFriend>> rows, Handed how = Handed::Whole);
    void ShowEnemies(std::vector<std::shared_ptr<CmdFriend>> rows, Handed how = Handed::Whole);
    void RemoveFriend(int playerId);
    void RemoveEnemy(int playerId);

    // The teams looking for members (no tab opened), and the shown team tab laid out again after
    // the own team or that list changed.
    void SetTeams(std::vector<std::shared_ptr<CmdTeam>> rows);
    void OnTeamChanged();

    // A chat row of the world, clan, team or server channel, laid out at once when its tab is
    // shown. A clan or team row from someone else marks the channel unread.
    void AddChatGlobal(std::shared_ptr<CmdMessage> row);
    void AddChatClan(std::shared_ptr<CmdMessage> row, bool fromOther);
    void AddChatTeam(std::shared_ptr<CmdMessage> row, bool fromOther);
    void AddChatServer(std::shared_ptr<CmdMessage> row);

    // The shop: its kind, its pages in the order they came and, for the kinds that pay in points,
    // the points left (the others keep the last count); opens the shop.
    using ShopPages = std::vector<std::pair<std::u16string, std::vector<std::shared_ptr<Item>>>>;
    void OpenShop(int kind, ShopPages pages, std::optional<int> points, Handed how = Handed::Whole);
    void SetPointShop(int points);

    // A trade: opened with a partner; the own offer's items added or taken out (by bag slot) and
    // its coins; the own offer locked; the partner's whole offer, which locks the partner's side.
    void OpenTrade(std::shared_ptr<Player> partner);
    void AddTradeItem(std::shared_ptr<Item> item);
    void RemoveTradeItem(int indexUI);
    void SetTradeCoin(int64_t coins);
    void LockTrade();
    void SetPartnerOffer(std::vector<std::shared_ptr<Item>> items, int64_t coins);

    // A viewed player, the sheets the view-player tab shows (the player and a disciple) and the
    // player's pet (or null); opens the tab.
    void ShowViewPlayer(std::shared_ptr<Player> player, std::vector<std::shared_ptr<Player>> viewers,
                        std::shared_ptr<MonsterPet> pet);

    // The upgrade tab's texts, each set on its own so that a message cut short keeps those read
    // whole: the button's caption, the mode and the guide lines.
    void SetUpgradeCaption(const std::u16string& caption);
    void SetUpgradeType(int mode);
    void SetUpgradeInfos(std::vector<std::u16string> infos);

    // Which bag cells are lit while selling in the market or upgrading.
    void SetLightBag(std::vector<bool> flags);

    // What the messages set, for those who show or check it.
    const std::vector<std::shared_ptr<CmdArea>>& Areas() const { return areas; }
    const std::vector<std::shared_ptr<CmdTop>>& Tops() const { return tops; }
    const std::vector<std::shared_ptr<CmdPlayerMiniGame>>& CmdPlayerMiniGames() const { return cmdPlayerMiniGames; }
    const std::vector<std::shared_ptr<Item>>& ItemsReward() const { return itemsReward; }
    const std::vector<std::shared_ptr<CmdGift>>& Gifts() const { return gifts; }
    int GiftType() const { return giftType; }
    const std::vector<std::u16string>& Notifications() const { return notifications; }
    const std::vector<std::shared_ptr<CmdAchievement>>& Achievements() const { return achievements; }
    const std::vector<std::shared_ptr<CmdMap>>& MapsSpaceship() const { return mapsSpaceship; }
    int LastDestination() const override { return lastMapSpaceshipId; }
    const std::vector<std::shared_ptr<CmdFriend>>& Friends() const { return friends; }
    const std::vector<std::shared_ptr<CmdFriend>>& Enemys() const { return enemys; }
    const std::vector<std::shared_ptr<CmdTeam>>& Teams() const { return teams; }
    const std::vector<std::shared_ptr<CmdMessage>>& CmdChatGlobals() const { return cmdChatGlobals; }
    const std::vector<std::shared_ptr<CmdMessage>>& CmdChatClans() const { return cmdChatClans; }
    const std::vector<std::shared_ptr<CmdMessage>>& CmdChatTeams() const { return cmdChatTeams; }
    const std::vector<std::shared_ptr<CmdMessage>>& CmdChatServers() const { return cmdChatServers; }
    bool IsNewMessageClan() const { return isNewMessageClan; }
    bool IsNewMessageTeam() const { return isNewMessageTeam; }
    const ShopPages& ItemsShop() const { return itemsShop; }
    int TypeShop() const { return typeShop; }
    int PointShop() const { return pointShop; }
    const std::shared_ptr<Player>& PlayerMenu() const { return playerMenu; }
    const std::vector<std::shared_ptr<Item>>& ItemsTrade() const { return itemsTrade; }
    const std::vector<std::shared_ptr<Item>>& ItemsPlayerTrade() const { return itemsPlayerTrade; }
    int64_t CoinTrade() const { return coinTrade; }
    int64_t CoinPlayerTrade() const { return coinPlayerTrade; }
    bool IsLock() const { return isLock; }
    bool IsPlayerLock() const { return isPlayerLock; }
    const std::vector<std::shared_ptr<Player>>& Viewers() const { return viewers; }
    const std::shared_ptr<MonsterPet>& PetMenu() const { return petMenu; }
    int TypeUpgrade() const { return typeUpgrade; }
    const std::shared_ptr<CmdMini>& CmdUpgrade() const { return cmdUpgrade; }
    const std::vector<std::u16string>& InfosUpgrade() const { return infosUpgrade; }
    const std::vector<bool>& IsLightBag() const { return isLightBag; }

    virtual void Update();
    virtual void Paint(MyGraphics& g);

    // Input: overlay first, then the close button and the tabs, then the rows of the type.
    virtual void KeyPress(int keyCode);
    virtual void PointerClicked(int x, int y);
    virtual void PointerReleased(int x, int y);
    virtual void PointerMove(int x, int y);
    // The wheel, in tenths of a notch; positive moves toward the start of the list.
    virtual void PointerScroll(int a);
    void Perform(int idAction, const ActionObject& p) override;
    void OnChatFromMe(const std::u16string& text) override;
    void OnChatFromMe(const std::u16string& name, const std::vector<std::shared_ptr<TextField>>& textFields) override;

    // The detail pop-up of an item in a view kind, of a skill, and of one of the four potential
    // stats (0 strength … 3 agility) of the own character or the disciple; an index above 3 or a
    // missing object shows nothing.
    void ViewItem(const std::shared_ptr<Item>& item, int action);
    void ViewSkill(const std::shared_ptr<Skill>& skill);
    void ViewPotential(const std::shared_ptr<Player>& player, int index);
    // The item pop-up's buttons for a view kind (shown in the reverse of the order collected).
    std::vector<std::shared_ptr<Command>> GetCmdActionItems(const std::shared_ptr<Item>& item, int action);
    std::vector<std::shared_ptr<Command>> GetCmdActionSkills(const std::shared_ptr<Skill>& skill);
    std::vector<std::shared_ptr<Command>> GetCmdActionPotentials(int index);
    // The detail texts alone, as the pop-up receives them.
    std::u16string ItemText(const Item& item, int action) const;
    std::u16string SkillText(const Skill& skill) const;
    std::u16string PotentialText(const Player& player, int index) const;

    // The skill tab (PanelSkill.cpp): the skill row rebuilt from the own character and laid out
    // with the potential buttons; its paint.
    void SetTabSkill();
    void PaintSkill(MyGraphics& g);

    // The repeated jobs, run from the game tick on the main thread whether the panel is shown or
    // not: the use-many job (one use every kUseManyMillis) and the automatic world chat (one
    // message every delayChat seconds). Both stop once the connection is gone or the game screen
    // is no longer current (a logout).
    static constexpr int64_t kUseManyMillis = 50;
    static constexpr int kMinChatDelay = 5;
    void UpdateJobs();
    void StopJobs();
    struct UseManyJob {
        int num = 0;         // uses still to make
        int index = 0;       // the bag slot
        int templateID = 0;  // the template the slot held at the start
        int64_t timeNext = 0;
    };

    // The chat tabs (PanelChat.cpp): world, clan, team, private and server notices.
    void SetTabChatGlobal();
    void SetTabChatClan();
    void SetTabChatTeam();
    void SetTabChatPlayer();
    void SetTabChatServer();
    void PaintChatGlobal(MyGraphics& g);
    void PaintChatClan(MyGraphics& g);
    void PaintChatTeam(MyGraphics& g);
    void PaintChatPlayer(MyGraphics& g);
    void PaintChatServer(MyGraphics& g);
    // Opens the private conversation with a player, adding the partner when new.
    void OpenChat(const std::shared_ptr<Player>& player);
    // Stores a private message from (or, echoed, to) a partner and marks it unread.
    void AddChat(const std::shared_ptr<Player>& player, const std::u16string& message);
    // Selects the private partner at an index and lays the tab out again (its row's action).
    void SelectPartner(int index);
    // Sends the chat input's text on the channel of the tab that laid the input out; a refusal
    // leaves a notice and the text in the field, anything else empties it.
    void SendChat();

    // The friend and enemy tabs (PanelFriend.cpp).
    void SetTabFriend();
    void SetTabEnemy();
    void InitCmdFriend();
    void PaintFriend(MyGraphics& g);
    void PaintEnemy(MyGraphics& g);

    // The settings, PK-flag and target-filter tabs (PanelSettings.cpp).
    void SetTabSetting();
    void SetTabFlag();
    void SetTabSettingFocus();
    void InitCmdSetting();
    void InitCmdFlag();
    void InitCmdSettingFocus();
    void PaintSetting(MyGraphics& g);
    void PaintFlag(MyGraphics& g);
    void PaintSettingFocus(MyGraphics& g);
    // A settings row pressed (0 … 11): flips its flag, storing sound and low graphics in the
    // record store, or asks the server for the three the server owns. A filter row pressed
    // (0 … 4) flips its target flag. Other values do nothing.
    void ToggleSetting(int index);
    static void ToggleSettingFocus(int index);
    // Whether a settings row's or a filter row's switch shows on, read from the live flag.
    bool IsSettingOn(int index) const;
    static bool IsSettingFocusOn(int index);

    // The players-in-map tab (PanelPlayersInMap.cpp).
    void SetTabPlayerInMap();
    void PaintPlayerInMap(MyGraphics& g);

    // Unread messages: the clan or team chat, or any private conversation.
    bool IsNewMessage() const;
    bool IsNewPlayerMessage() const;
    // Whether the strip holds that shared tab.
    bool HasTab(const std::shared_ptr<TabPanel>& tab) const;

    // The character-details tabs, one file each. View-player (PanelViewPlayer.cpp): the viewed
    // player's or, on the "Đệ tử" tab, the viewed disciple's sheet, outfit and picture.
    void SetTabViewPlayer();
    void PaintViewPlayer(MyGraphics& g);
    // Disciple (PanelDisciple.cpp): the own disciple's information or skills, under three
    // sub-tab buttons. Without a disciple it shows its text alone and takes no input.
    void SetTabDisciple();
    void PaintDisciple(MyGraphics& g);
    // Whether the action acts on the own disciple while the disciple tab is shown and the
    // disciple has gone; Perform then does nothing.
    bool IsActionOfGoneDisciple(int idAction) const;
    // Pet (PanelPet.cpp): petMenu's sheet, stars, vitality, outfit and animated picture.
    void SetTabPet();
    void PaintPet(MyGraphics& g);
    // How many of the sheet's stars its row holds at its width.
    int PetStarCapacity() const;

    // Owner, frame and tab state.
    ScreenManager* screenManager = nullptr;  // not owned
    bool isShow = false;
    int type = 0;
    std::vector<std::shared_ptr<TabPanel>> tabs;
    int tabIndex = 0;
    int indexSelect = -1;
    int x = 0, y = 0, w = 0, h = 0;
    std::shared_ptr<Command> cmdClose;
    std::shared_ptr<TabInfo> tabInfo;
    std::shared_ptr<ChatTextField> chatTxtField;
    std::shared_ptr<ClientInput> clientInput;

    // Scrolling: the main list and the second rectangle of the types that have one.
    int xScroll = 0, yScroll = 0, wScroll = 0, hScroll = 0;
    int cmy = 0, cmyTo = 0, cmyLim = 0;
    int cmx = 0, cmxTo = 0, cmxLim = 0;
    int xScrollInfo = 0, yScrollInfo = 0, wScrollInfo = 0, hScrollInfo = 0;
    int cmyInfo = 0, cmyInfoTo = 0, cmyInfoLim = 0;
    int cmxInfo = 0, cmxInfoTo = 0, cmxInfoLim = 0;
    bool isPointerDownInScroll = false;
    bool isPointerDownInScrollInfo = false;
    int pointerX = 0, pointerY = 0;

    // Bag, equipment, skills and disciple. Row lists of tabs still to come hold plain commands;
    // each tab family narrows its own to its row class.
    std::vector<std::shared_ptr<ItemPanel>> items;
    std::array<std::shared_ptr<ItemPanel>, kBodyCells> itemsBody;
    std::vector<std::shared_ptr<CmdSkill>> skills;
    std::array<std::shared_ptr<CmdPotential>, 4> cmdPotentials;
    bool isShowBag = true;
    bool isShowOutFit = true;
    std::shared_ptr<CmdBag> cmdBag, cmdBox, cmdOutFit, cmdInfoPlayer;
    int xPlayerBag = 0, yPlayerBag = 0;
    int xInfoPlayerBag = 0, yInfoPlayerBag = 0;
    int indexTabDisciple = 0;
    std::vector<std::shared_ptr<CmdBag>> cmdTabDisciples;
    // upPointPotentialInfo with its mark replaced by the amount.
    std::u16string UpPointInfo(const std::u16string& amount) const;

    // Lists of the other types.
    std::vector<std::shared_ptr<CmdMini>> cmdFriends;
    std::vector<std::shared_ptr<CmdPlayerInMap>> cmdPlayerInMaps;
    std::vector<std::shared_ptr<CmdMini>> cmdTeams;
    std::vector<std::shared_ptr<CmdMini>> cmdClans;
    std::vector<std::shared_ptr<CmdSetting>> cmdSettings;
    std::vector<std::shared_ptr<CmdFlag>> cmdFlags;
    std::vector<std::shared_ptr<CmdSettingFocus>> cmdSettingFocus;

    // Chat. A private conversation is a partner row with its own messages.
    std::vector<std::shared_ptr<CmdPlayerMessage>> cmdChatPlayers;
    // Drops the oldest private partners past their cap, the selection following its partner.
    void CapPartners();
    std::shared_ptr<Command> cmdChat;
    std::shared_ptr<TextField> textChat;
    bool isAutoChat = false;
    int delayChat = 0;
    std::u16string contentChat;
    // The running use-many job, or null.
    std::shared_ptr<UseManyJob> autoItem;

    // Trade.
    bool isAccept = false, isPlayerAccept = false;
    std::shared_ptr<CmdMini> cmdTrade;
    std::shared_ptr<Command> cmdAddCoin;

    // Upgrade.
    std::shared_ptr<ItemPanel> itemUpgrade, itemNextUpgrade;
    std::vector<std::shared_ptr<ItemPanel>> itemsUpgrade;
    std::vector<int> indexsUpgrade;
    int indexUpgrade = -1;
    static const std::array<int64_t, 16> STONE_UPGRADE;

    // The pictures shared by the item cells and rows (PanelRow and ItemPictures, which the panel
    // derives from) are loaded by the constructor; tests drop them.
    static void ResetForTests();

    // ---- Tab families, one file each: set-up, painter and input rows side by side. ----

    // Bag and equipment (PanelBag.cpp): the bag or box grid, the coins and diamonds, and the
    // outfit or the character sheet.
    void SetTabBag();
    void PaintBag(MyGraphics& g);
    // Whether unlit bag cells are darkened: while selling in the market or upgrading.
    bool IsDarkenBag() const;

    // Upgrade (PanelUpgrade.cpp).
    void SetTabUpgrade();
    void PaintUpgrade(MyGraphics& g);
    int64_t GetSumStoneUpgrade() const;
    int GetStoneIdUpgrade() const;
    std::shared_ptr<Item> GetItemStoneUpgrade() const;
    int GetXuStoneUpgrade() const;
    // How many materials the current mode can hold: as many as it shows cells for.
    int UpgradeChoiceLimit() const;
    // Drops chosen slots that no longer hold a bag item and any past the shown cells.
    void PruneUpgradeChoice();
    // A stone's value and making price by its id; 0 for an id off the stone chain.
    static int64_t StoneValue(int stoneId);
    static int StonePrice(int stoneId);

    // Shop (PanelShop.cpp). The page of the current tab, or null when tabIndex names none.
    void SetTabShop();
    void PaintShop(MyGraphics& g);
    std::vector<std::shared_ptr<Item>>* ShopPage();
    // The row of the current page, or null.
    std::shared_ptr<Item> ShopItemAt(int row);

    // Trade (PanelTrade.cpp).
    void SetTabTrade();
    void PaintTrade(MyGraphics& g);

    // Team (PanelTeam.cpp).
    void SetTabTeam();
    void InitCmdTeam();
    void PaintTeam(MyGraphics& g);

    // Clan (PanelClan.cpp).
    void SetTabClanInfo();
    void InitCmdClan();
    void PaintClanInfo(MyGraphics& g);
    void SetTabClanMember();
    void PaintClanMember(MyGraphics& g);
    // After the clan was replaced: the shown clan tab laid out again over the new rows.
    void OnClanReplaced();

    // Tasks (PanelTask.cpp): the main task with its steps, and the daily task. Read-only.
    void SetTabTask();
    void SetTabTaskOrther();
    void PaintTask(MyGraphics& g);
    void PaintTaskOrther(MyGraphics& g);

    // Areas, ranking, destinations and achievements (PanelArea.cpp).
    void SetTabArea();
    void SetTabTop();
    void SetTabMapSpaceship();
    void SetTabAchivement();
    void PaintArea(MyGraphics& g);
    void PaintTop(MyGraphics& g);
    void PaintMapSpaceship(MyGraphics& g);
    void PaintAchivement(MyGraphics& g);
    // The area row of the current area, or null when the list has none at that position.
    CmdArea* CurrentAreaRow() const;

    // Notifications, mini games, rewards and gifts (PanelNotify.cpp).
    void SetTabNotification();
    void SetTabMiniGame();
    void SetTabReward();
    void SetTabGift();
    void PaintNotification(MyGraphics& g);
    void PaintMiniGame(MyGraphics& g);
    void PaintReward(MyGraphics& g);
    void PaintGift(MyGraphics& g);

    // ---- Shared patterns of the tabs (PanelLayout.cpp). ----

    // The list rectangle: the frame inset on every side, the offset back at the start.
    void SetListRect();
    // The same rectangle, the offset left as it was.
    void PlaceListRect();
    // The limit of a list of contentHeight in a view of viewHeight (with the bottom margin).
    static int ListLimit(int contentHeight, int viewHeight);
    // Rows of cellW × cellH in two columns inside the list rectangle, the gap between and around
    // them; the offset back at the start and the limit set.
    template <class Row>
    void LayoutGrid(const std::vector<std::shared_ptr<Row>>& rows, int cellW, int cellH);
    // The same places without touching the offset, for lists placed at every paint; returns
    // the limit.
    template <class Row>
    int PlaceGrid(const std::vector<std::shared_ptr<Row>>& rows, int cellW, int cellH);
    // Item cells in rows of six from the top-left corner of a grid box, the gap around each.
    static void PlaceCells(const std::vector<std::shared_ptr<ItemPanel>>& cells, int x0, int y0);
    // Rows of rowW × rowH in one column, the same way.
    template <class Row>
    void LayoutColumn(const std::vector<std::shared_ptr<Row>>& rows, int rowW, int rowH);
    // The three placements of the scroll bar: beside the list (two track sizes) and beside the
    // second rectangle.
    void PaintListScroll(MyGraphics& g);
    void PaintListScrollWide(MyGraphics& g);
    void PaintInfoScroll(MyGraphics& g);
    // Clips to the list rectangle and shifts by the offset; EndList resets the context.
    void BeginList(MyGraphics& g);
    void EndList(MyGraphics& g);
    // The empty-list text at the list's top-left corner.
    void PaintEmptyList(MyGraphics& g, const std::u16string& text);
    // The buttons under a list, right to left from its right edge, 10 pixels apart and below.
    template <class Button>
    void PlaceBottomButtons(const std::vector<std::shared_ptr<Button>>& buttons);
    // A list of rows painted in order in the list rectangle, or the empty text; the bar beside it.
    template <class Row>
    void PaintRowList(MyGraphics& g, const std::vector<std::shared_ptr<Row>>& rows, const std::u16string& empty);
    // The 20 equipment cells: the worn-item slot and label of each cell, the frame laid out from
    // its origin, and each cell painted with the character's worn item of its slot.
    static const std::array<int, kBodyCells> kBodySlot;
    static const std::array<const char16_t*, kBodyCells> kBodyLabel;
    void LayoutBody(int actionId, int x0, int y0);
    void PaintBody(MyGraphics& g, const std::vector<std::shared_ptr<Item>>& worn);
    // The frame of a character's outfit (action 5 per cell) from its origin, and the standing
    // picture's foot point between its side columns (from yScroll, the frame's top).
    void LayoutOutfit(int x0, int y0);
    // The grid rectangle at the panel's right edge, its top at the sheet's, and the outfit frame
    // laid out in it.
    void PlaceSideGrid();
    void LayoutSideOutfit();
    // A character sheet in the second rectangle: the background, the lines in the small white
    // font, the limit recomputed and the bar beside it. BeginSheet and EndSheet are its two ends
    // for a sheet drawn line by line; SheetLineY is line n's top.
    void PaintSheet(MyGraphics& g, const std::vector<std::u16string>& lines);
    void BeginSheet(MyGraphics& g);
    void EndSheet(MyGraphics& g, int lineCount);
    int SheetLineY(int n) const;
    // The sheet's size from its picture, and its top-left corner.
    void SizeSheet();
    void PlaceSheet(int sheetX, int sheetY);
    // A character's 17 sheet lines: name, clan, race, level and power, then the combat values.
    static std::vector<std::u16string> SheetLines(const Player& p);
    // The standing picture at the outfit's foot point: the wall, then head and body in the pose
    // that poseTick gives (5 of every 15 ticks in the first).
    void PaintStanding(MyGraphics& g, const Player& player, int poseTick);
    // A labelled stamina bar along the bottom of the second rectangle; a maximum below 1 is shown
    // as 1 (the value itself is left to the server's next message).
    void PaintStaminaBar(MyGraphics& g, const std::u16string& label, int stamina, int maxStamina);
    // A character's skills as one row of slots (action 11, the boxed index) from the top of
    // the list rectangle across the panel: centred when shorter than the row, else starting 20
    // in and scrolling sideways; the four potential buttons two by two below it.
    void LayoutSkillRow(const std::vector<std::shared_ptr<Skill>>& list, int top);
    // The row clipped to the list rectangle and scrolled, then its frame picture over it.
    void PaintSkillRow(MyGraphics& g);
    // The potential buttons with the character's four stats and the cost of one more point each.
    void PaintPotentials(MyGraphics& g, const Player& p);
    // Money as the bag and trade boxes show it: in full below 10^12, else short.
    static std::u16string MoneyText(int64_t money);

private:
    friend class PanelTestPeer;

    // What the messages set (see the operations above).
    std::vector<std::shared_ptr<CmdArea>> areas;
    std::vector<std::shared_ptr<CmdTop>> tops;
    std::vector<std::shared_ptr<CmdPlayerMiniGame>> cmdPlayerMiniGames;
    std::vector<std::shared_ptr<Item>> itemsReward;
    std::vector<std::shared_ptr<CmdGift>> gifts;
    int giftType = 0;
    std::vector<std::u16string> notifications;
    std::vector<std::shared_ptr<CmdAchievement>> achievements;
    std::vector<std::shared_ptr<CmdMap>> mapsSpaceship;
    int lastMapSpaceshipId = -1;
    std::vector<std::shared_ptr<CmdFriend>> friends, enemys;
    std::vector<std::shared_ptr<CmdTeam>> teams;
    // A row of the world list is shared with the banner's queue, each list dropping its own
    // reference.
    std::vector<std::shared_ptr<CmdMessage>> cmdChatGlobals, cmdChatTeams, cmdChatClans, cmdChatServers;
    bool isNewMessageClan = false, isNewMessageTeam = false;
    // Shop: pages in the order they were added.
    ShopPages itemsShop;
    int typeShop = 0;
    int pointShop = 0;
    // Trade: the own offer and the partner's (the partner being playerMenu).
    std::vector<std::shared_ptr<Item>> itemsTrade, itemsPlayerTrade;
    int64_t coinTrade = 0, coinPlayerTrade = 0;
    bool isLock = false, isPlayerLock = false;
    // The viewed player (or the trade partner), the sheets of the view-player tab, the shown pet.
    std::vector<std::shared_ptr<Player>> viewers;
    std::shared_ptr<Player> playerMenu;
    std::shared_ptr<MonsterPet> petMenu;
    // Upgrade texts.
    int typeUpgrade = 0;
    std::shared_ptr<CmdMini> cmdUpgrade;
    std::vector<std::u16string> infosUpgrade;
    std::vector<bool> isLightBag;

    // Pictures of this panel: the frame shown, then the others.
    std::shared_ptr<Image> imgBgr;
    std::shared_ptr<Image> imgBgrBig, imgBgrSmall;
    std::shared_ptr<Image> imgTitle, imgTitleFocus, imgTitleSelect, imgTitleSelectFocus;
    std::shared_ptr<Image> imgBorderCoin, imgCoin, imgWallBag, imgBgrInfoPlayer, imgBgrInfoUpgrade;
    std::shared_ptr<Image> imgBgrSkill, imgHintWay;
    // Where a press went down.
    int xPointerDown = 0, yPointerDown = 0;
    // The potential tab's line about the points to raise, with a mark for the amount.
    std::u16string upPointPotentialInfo;
    // The PK-flag tab's names and descriptions.
    std::array<std::u16string, 10> strFlags;
    std::array<std::u16string, 10> infoFlags;
    // Where the chat input sends. The tab that lays the input out sets it beside the hint the
    // input shows, so a partner whose name makes the hint read like another channel's still gets
    // a private message.
    enum class ChatChannel { None, World, Clan, Team, Private };
    ChatChannel chatChannel = ChatChannel::None;
    // When the automatic world chat sends next; a new form keeps the last send's time.
    std::optional<int64_t> timeLastChat;
    // The stone chain's values and making prices.
    static const std::array<int, 11> XU_UPGRADE_STONE;
    static const std::array<int64_t, 12> STONE;

    // Drops a person from a friend or enemy list, numbering the rows after it again.
    static void RemovePerson(std::vector<std::shared_ptr<CmdFriend>>& list, int playerId);
    // Opens a type and shows the panel, for a list handed over whole.
    void Open(int type, Handed how = Handed::Whole);
    // Lays a tab out again when it is the one shown.
    void RefreshIfShown(int tabType, void (Panel::*setUp)());
    // Appends a clan, team or server chat row, the oldest dropped past the list's cap, so that no
    // list grows with what the server sends, shown or not.
    static void AddChatRow(std::vector<std::shared_ptr<CmdMessage>>& rows, std::shared_ptr<CmdMessage> row);

    // Which pointer operation is routed.
    enum class Pointer { Press, Move, Release };

    // One row of the table of types: the tabs of its strip, its set-up, its painter and the rows
    // that take its input. A missing set-up or painter shows an empty list.
    struct TabEntry {
        int shared = -1;                 // a shared tab's type, or
        const char16_t* name = nullptr;  // a tab made for this opening, with its type
        int type = 0;
    };
    struct TypeRow {
        std::vector<TabEntry> tabs;
        void (Panel::*moreTabs)() = nullptr;
        void (Panel::*setUp)() = nullptr;
        void (Panel::*paint)(MyGraphics&) = nullptr;
        bool (Panel::*rows)(Pointer, int, int) = nullptr;
    };
    static const std::array<TypeRow, kTypeCount>& Types();
    static const TypeRow* TypeOf(int type);

    // Strips that depend on the world.
    void AddOwnTabs();
    void AddShopTabs();
    void AddViewPlayerTabs();

    // Routing (PanelInput.cpp).
    void RoutePointer(Pointer op, int px, int py);
    bool RouteRows(Pointer op, int px, int py);
    template <class List>
    static bool Offer(const List& list, Pointer op, int px, int py);
    static bool OfferOne(Command* c, Pointer op, int px, int py);
    bool RowsBag(Pointer op, int px, int py);
    bool RowsSkill(Pointer op, int px, int py);
    bool RowsUpgrade(Pointer op, int px, int py);
    bool RowsShop(Pointer op, int px, int py);
    bool RowsArea(Pointer op, int px, int py);
    bool RowsFriend(Pointer op, int px, int py);
    bool RowsEnemy(Pointer op, int px, int py);
    bool RowsTop(Pointer op, int px, int py);
    bool RowsMapSpaceship(Pointer op, int px, int py);
    bool RowsAchievement(Pointer op, int px, int py);
    bool RowsTeam(Pointer op, int px, int py);
    bool RowsChatChannel(Pointer op, int px, int py);
    bool RowsChatPlayer(Pointer op, int px, int py);
    bool RowsTrade(Pointer op, int px, int py);
    bool RowsClanInfo(Pointer op, int px, int py);
    bool RowsBody(Pointer op, int px, int py);
    bool RowsSetting(Pointer op, int px, int py);
    bool RowsFlag(Pointer op, int px, int py);
    bool RowsMiniGame(Pointer op, int px, int py);
    bool RowsDisciple(Pointer op, int px, int py);
    bool RowsReward(Pointer op, int px, int py);
    bool RowsGift(Pointer op, int px, int py);
    bool RowsPlayerInMap(Pointer op, int px, int py);
    bool RowsSettingFocus(Pointer op, int px, int py);
    static bool IsChatType(int type);

    // Chat layout (PanelChat.cpp): the list rectangle with the input under it, a list's cap, its
    // content height and limit, and the rows stacked from the bottom or the top.
    void LayoutChatInput(ChatChannel channel, const std::u16string& hint);
    void LayoutChatList(const std::vector<std::shared_ptr<CmdMessage>>& rows);
    void PaintChatRows(MyGraphics& g, const std::vector<std::shared_ptr<CmdMessage>>& rows, bool byIdOnly);
    void PaintChatInput(MyGraphics& g);
    // Switch rows in the two-column grid (PanelSettings.cpp).
    template <class Row>
    void PaintSwitchRows(MyGraphics& g, const std::vector<std::shared_ptr<Row>>& rows, bool (Panel::*isOn)(int) const);
    bool IsSettingFocusOnRow(int index) const { return IsSettingFocusOn(index); }

    // Actions: one row per action id, its handler typed by the object it reads (none, int,
    // ItemArg, SkillArg or PlayerArg). Each tab family keeps its rows in its own file, beside its
    // painting and input; Actions() (PanelActions.cpp) joins them once.
    using ActionRows = ActionTable<Panel>::Rows;
    static const ActionTable<Panel>& Actions();
    static ActionRows FrameActions();        // PanelActions.cpp
    static ActionRows BagActions();          // PanelBag.cpp
    static ActionRows SkillActions();        // PanelSkill.cpp
    static ActionRows UpgradeActions();      // PanelUpgrade.cpp
    static ActionRows ShopActions();         // PanelShop.cpp
    static ActionRows AreaActions();         // PanelArea.cpp
    static ActionRows FriendActions();       // PanelFriend.cpp
    static ActionRows TeamActions();         // PanelTeam.cpp
    static ActionRows ChatActions();         // PanelChat.cpp
    static ActionRows TradeActions();        // PanelTrade.cpp
    static ActionRows ClanActions();         // PanelClan.cpp
    static ActionRows SettingActions();      // PanelSettings.cpp
    static ActionRows NotifyActions();       // PanelNotify.cpp
    static ActionRows DiscipleActions();     // PanelDisciple.cpp
    static ActionRows PetActions();          // PanelPet.cpp
    static ActionRows PlayerInMapActions();  // PanelPlayersInMap.cpp
    // What the actions share: a notice line, a menu opened on the game's menu, the two entries of
    // every menu about a character, the wait box once a request was queued, the two kinds of text
    // input, the game screen.
    using Entries = std::vector<std::shared_ptr<CmdMenu>>;
    static void Notice(const std::u16string& text);
    static void OpenMenu(Entries entries);
    std::shared_ptr<CmdMenu> ViewEntry(int playerId);
    std::shared_ptr<CmdMenu> MessageEntry(const std::shared_ptr<Player>& player);
    static void WaitIf(bool queued);
    void DigitsInput(const std::array<std::u16string, 2>& input, int length);
    void TextInput(const std::array<std::u16string, 2>& input, int length);
    GameScreen* TheGameScreen() const;
    void SendItemAction(ItemArg item, int actionType);
    // A control's index, when it names an entry of a list of that size as it stands now.
    static bool IndexIn(int at, size_t size, size_t& index);
    // The row at a control's index of a list, as its row class, or null.
    template <class Row, class List>
    static std::shared_ptr<Row> RowAt(const List& list, int at, size_t& index);
    // The own character on the skill tab, the disciple elsewhere (null without one).
    std::shared_ptr<Player> PotentialOwner() const;
    // Lays the current type out again without changing the selection.
    void SetUpAgain();
    // The action bodies longer than one line.
    void ActBagCell(int index);
    void ActBodyCell(int index);
    void ActPotentialUp(int index);
    void ActUpgrade();
    void ActChooseUpgrade(const std::shared_ptr<Item>& item);
    void ActOfferTrade(const std::shared_ptr<Item>& item);
    void ActTeamMember(int index);
    void ActClanMember(int index);
    void ActWalkTo(int id);
    void ActSellMarket(const std::shared_ptr<Item>& item);
    void UpdateUseMany(int64_t now);
    void UpdateAutoChat(int64_t now);

    // Set-ups shared by several types.
    void SetUpList();

    // The trade whose cancel was sent on close; a new trade (SetType) clears it.
    bool isTradeCancelSent = false;

    // Rows of the tab families.
    bool RowsClanMember(Pointer op, int px, int py);

    // The upgrade previews, built when their source changes rather than at every paint (a new
    // item each frame would never animate).
    std::shared_ptr<Item> previewSource;
    int previewSourceLevel = 0;
    mutable int stonePreviewId = 50;
    mutable std::shared_ptr<Item> stonePreview;

    // The pet picture's own copy of the shown pet, advanced once per paint so that painting
    // never changes the pet the messages update; made again when petMenu changes.
    std::shared_ptr<MonsterPet> petPicture;
    std::shared_ptr<MonsterPet> petPictureOf;
    void PaintPetPicture(MyGraphics& g, const std::shared_ptr<MonsterPet>& pet);
};

// A released row may act on the very list it belongs to (a tab set again rebuilds its rows), so
// the walk holds its own copy of the rows.
template <class List>
bool Panel::Offer(const List& list, Pointer op, int px, int py) {
    const auto held = list;
    for (const auto& c : held)
        if (OfferOne(c.get(), op, px, py)) return true;
    return false;
}

template <class Row>
int Panel::PlaceGrid(const std::vector<std::shared_ptr<Row>>& rows, int cellW, int cellH) {
    for (size_t k = 0; k < rows.size(); ++k) {
        if (!rows[k]) continue;
        rows[k]->w = cellW;
        rows[k]->h = cellH;
        rows[k]->x = xScroll + kGap + (k % 2 == 1 ? cellW + kGap : 0);
        rows[k]->y = yScroll + kGap + static_cast<int>(k / 2) * (cellH + kGap);
    }
    return ListLimit(static_cast<int>((rows.size() + 1) / 2) * (cellH + kGap), hScroll);
}

template <class Row>
void Panel::LayoutGrid(const std::vector<std::shared_ptr<Row>>& rows, int cellW, int cellH) {
    cmyLim = PlaceGrid(rows, cellW, cellH);
    cmy = cmyTo = 0;
}

template <class Row>
void Panel::PaintRowList(MyGraphics& g, const std::vector<std::shared_ptr<Row>>& rows, const std::u16string& empty) {
    BeginList(g);
    if (rows.empty()) {
        PaintEmptyList(g, empty);
        EndList(g);
        return;
    }
    for (const auto& row : rows)
        if (row) row->Paint(g);
    EndList(g);
    PaintListScroll(g);
}

template <class Button>
void Panel::PlaceBottomButtons(const std::vector<std::shared_ptr<Button>>& buttons) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        buttons[i]->x = xScroll + wScroll - buttons[i]->w - static_cast<int>(i) * (buttons[i]->w + 10);
        buttons[i]->y = yScroll + hScroll + 10;
    }
}

template <class Row>
void Panel::LayoutColumn(const std::vector<std::shared_ptr<Row>>& rows, int rowW, int rowH) {
    for (size_t k = 0; k < rows.size(); ++k) {
        if (!rows[k]) continue;
        rows[k]->w = rowW;
        rows[k]->h = rowH;
        rows[k]->x = xScroll + kGap;
        rows[k]->y = yScroll + kGap + static_cast<int>(k) * (rowH + kGap);
    }
    cmy = cmyTo = 0;
    cmyLim = ListLimit(static_cast<int>(rows.size()) * (rowH + kGap), hScroll);
}

template <class Row, class List>
std::shared_ptr<Row> Panel::RowAt(const List& list, int at, size_t& index) {
    if (!IndexIn(at, list.size(), index)) return nullptr;
    return std::dynamic_pointer_cast<Row>(list[index]);
}
