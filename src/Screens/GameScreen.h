#pragma once
// The world view: the camera, the current map's objects, the HUD and the on-screen pad, the
// auto-play state and the state of its overlays (hit texts, item spin, wish-dragon call, banner).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Commands/CmdBean.h"
#include "Commands/IActionListener.h"
#include "Commands/IChatable.h"
#include "Commands/PanelRow.h"
#include "Models/MapScene.h"
#include "Entites/Player.h"
#include "Screens/MyScreen.h"

class BigMonster;
class ChatTextField;
class CmdAuto;
class CmdBean;
class CmdChangeFocus;
class CmdSkill;
class Command;
class Effect;
class FlyText;
class GamePad;
class Image;
class Item;
class ItemMap;
class Monster;
class MyFont;
class Skill;
class TextField;
class Npc;
class Spaceship;
class TabPanel;
class TextGlobal;

class GameScreen : public MyScreen, public MapScene, public IChatable, public IActionListener {
public:
    // HUD action ids, received by Perform.
    static constexpr int ACTION_DIE = 1;
    static constexpr int ACTION_CHAT = 18;
    static constexpr int ACTION_CHANGE_FOCUS = 20;
    static constexpr int ACTION_BEAN = 21;
    static constexpr int ACTION_ATTACK = 23;
    static constexpr int ACTION_QUES = 24;
    static constexpr int ACTION_SKILL = 37;
    static constexpr int ACTION_AREA = 38;
    static constexpr int ACTION_GIFT = 39;
    static constexpr int ACTION_CAPSULE = 41;
    static constexpr int ACTION_AUTO = 42;
    static constexpr int ACTION_BAG = 44;
    static constexpr int ACTION_CLAN = 45;
    static constexpr int ACTION_MESS = 46;
    static constexpr int ACTION_OPTION = 47;
    static constexpr int ACTION_LOGOUT = 48;
    static constexpr int ACTION_TASK = 49;
    // The item type of the healing beans counted by the bean button.
    static constexpr int kBeanItemType = CmdBean::kBeanItemType;

    explicit GameScreen(ScreenManager* screenManager);
    ~GameScreen() override;

    // ---- tick, camera, leaving (GameScreenTick.cpp) ----
    void Update() override;
    // Clears the map-loading flag and reports the map as loaded, then becomes current.
    void SwitchToMe() override;
    // The connection to the server is gone.
    bool IsLostConnection() const;
    // Back to the login screen: the session closed, menus and panel hidden, queues emptied.
    void Logout();
    // A lost connection: the login screen with the dialog that says so.
    void LeaveOnLostConnection();

    // ---- paint (GameScreenPaint.cpp) ----
    void Paint(MyGraphics& g) override;
    void PaintCommands(MyGraphics& g);
    void PaintBar(MyGraphics& g);
    void PaintBarFocus(MyGraphics& g, const std::shared_ptr<Entity>& entity, int x, int y);
    void PaintExpBar(MyGraphics& g);
    void PaintEffectTime(MyGraphics& g);
    void PaintTask(MyGraphics& g);
    // The duel and remaining-time lines while they run.
    void PaintCountdowns(MyGraphics& g);
    // The wish dragon standing on the ground under its call point, on its own map and area.
    void PaintDragon(MyGraphics& g);
    // Fusing characters flash the screen white every third frame until the fusion completes.
    void PaintFusionFlash(MyGraphics& g);
    // This screen draws no list of team members.
    void PaintTeam(MyGraphics&) {}
    void paintHintWay(MyGraphics& g);
    // "2 giờ", "5 phút", "45 giây".
    static std::u16string FormatTime(int64_t second);

    // ---- input (GameScreenInput.cpp) ----
    void KeyPress(int keyCode) override;
    void PointerClicked(int x, int y) override;
    void PointerReleased(int x, int y) override;
    void PointerMove(int x, int y) override;
    // The entity under a tap in screen pixels, or null.
    std::shared_ptr<Entity> FindClickToItem(int px, int py);
    // The attack-or-use action of Return and the attack button.
    void ActionEnter();
    // Opens the panel on the bag.
    void ShowMenu();
    // A tap on the world that found no button: focus what it hits; a second tap acts on it.
    void TapWorld(int x, int y, int64_t now);
    // The S key: the first flagged or bag-marked character, else the first boss.
    void FocusBossOrFlagged();

    // ---- actions and menus (GameScreenActions.cpp, GameScreenMenus.cpp) ----
    // One row per action id of the HUD buttons, the menus and the dialogs.
    void Perform(int idAction, const ActionObject& p) override;
    // The map chat's text: sent when the entry is the map chat, and the entry closes.
    void OnChatFromMe(const std::u16string& text) override;
    void OnChatFromMe(const std::u16string&, const std::vector<std::shared_ptr<TextField>>&) override {}
    void ShowMenuDead();
    void ShowMenuOther();
    void ShowMenuOption();
    // The rows for the focused player; nothing without one.
    void ShowMenuPlayer();
    // The server's menu of an NPC (null for the general menu): each row answers with its index.
    void CreateMenu(const std::u16string& title, const std::vector<std::u16string>& menu,
                    const std::shared_ptr<Npc>& npc);

    // ---- attack (GameScreenAttack.cpp) ----
    // May the current skill be fired at the focus now: walks or steps the character into range,
    // opens a near NPC's menu, shows a peaceful player's action button or picks up the item.
    bool IsAttack();
    // Stops the character and uses the current skill when the attack rule allows it.
    void DoFire();
    // Makes the skill current and uses it (at once for one used alone, else at the focus).
    void DoSelectSkill(const std::shared_ptr<Skill>& skill);
    // One step of the automatic hunt: bean, target, approach, skill.
    void AutoPlay();
    // The y of the ground under x, for walk targets; 2210 over a column without ground.
    static int GetYSd(int xSd);

    // ---- targeting (GameScreenTarget.cpp) ----
    // Eats the first bean of the bag, at most once every 10 s.
    void DoUseBean();
    // Focuses the nearest item within 500 px that is free for all or the own character's.
    void SearchItem();
    // Picks up the focused item within 50 px, else walks to it.
    void PickItem();
    // The next monster of the hunt: a boss or an elite first where the server allows training,
    // else the nearest in x of the allowed level statuses; never a pet or a dead one.
    std::shared_ptr<Monster> FindMonster() const;

    // Lays the HUD out for the current screen size; runs on every tick.
    void InitButton();
    // The beans in the own bag: the quantities of its bean items.
    static int GetHpPoint();
    // Opens the panel on the type of that shared tab.
    static void OpenPanelOn(const std::shared_ptr<TabPanel>& tab);
    // The panel on the bag, or on the players of the map (the long press of a focus button).
    static void OpenPanelOnBag();
    static void OpenPanelOnPlayersInMap();

    // Walks a list of the map by index, reading its size again at every step and holding each
    // entry by a local shared_ptr, so an entry may leave the list while it is visited.
    template <class T, class Visit>
    static void Walk(const std::vector<std::shared_ptr<T>>& list, Visit&& visit) {
        for (size_t i = 0; i < list.size(); ++i) {
            const std::shared_ptr<T> entry = list[i];
            if (entry) visit(entry);
        }
    }

    // Camera (its corner, cmx and cmy, is the scene's): its target, and the carried sixteenths
    // of a pixel of its easing.
    int cmxTo = 0;
    int cmyTo = 0;
    int cmdx = 0;
    int cmdy = 0;

    // The current map's objects are the scene's (monsters, players, npcs, itemMaps, spaceships,
    // effects).
    // The level-up and task-completed banners.
    std::vector<std::shared_ptr<FlyText>> flyTexts;

    // HUD buttons.
    std::shared_ptr<Command> cmdDie;
    std::shared_ptr<Command> cmdChat;
    std::shared_ptr<CmdChangeFocus> cmdChangeFocus;
    std::shared_ptr<CmdBean> cmdBean;
    std::shared_ptr<Command> cmdAttack;
    std::shared_ptr<Command> cmdQues;
    std::array<std::shared_ptr<CmdSkill>, 6> keySkills;
    std::shared_ptr<Command> cmdArea;
    std::shared_ptr<Command> cmdGift;
    std::shared_ptr<Command> cmdCapsule;
    std::shared_ptr<CmdAuto> cmdAuto;
    std::shared_ptr<Command> cmdBag;
    std::shared_ptr<Command> cmdClan;
    std::shared_ptr<Command> cmdMess;
    std::shared_ptr<CmdChangeFocus> cmdOption;
    std::shared_ptr<CmdChangeFocus> cmdLogout;
    std::shared_ptr<CmdChangeFocus> cmdTask;

    // HUD images.
    std::shared_ptr<Image> imgBar;
    std::shared_ptr<Image> imgBarHp;
    std::shared_ptr<Image> imgBarMp;
    std::shared_ptr<Image> imgBarFocus;
    std::shared_ptr<Image> imgBarFocusName;
    std::shared_ptr<Image> imgHeadMonster;
    std::shared_ptr<Image> imgBgrTask;
    std::shared_ptr<Image> imgDoubleArrow;

    // Input and text entry.
    std::shared_ptr<ChatTextField> chatTxtField;
    std::shared_ptr<GamePad> gamePad;
    int tMenuDelay = 0;
    int lastPointerReleasedX = 0;
    int lastPointerReleasedY = 0;
    int64_t lastTimePointerReleased = 0;
    bool isShowTaskOrther = false;

    // Auto-play and combat ("auto" in the game's terms).
    int auto_ = 0;
    int64_t lastTimeFire = 0;
    bool isAutoPick = false;
    bool isAttackTinhAnh = false;
    bool isAttackThuLinh = false;

    // Shown state.
    int64_t hp = 0;
    int64_t mp = 0;
    bool isPaintSkill = true;
    std::shared_ptr<TextGlobal> textGlobal;
    int64_t timeSolo = 0;
    int64_t timeEndSolo = 0;
    int64_t TimeRemaining = 0;
    int64_t TimeEndRemaining = 0;

    // Flags from the server and settings.
    bool isSaveMapAutoPlay = false;
    bool isLockAction = false;
    bool isHideMark = false;
    bool isShowSpin = true;
    bool isAutoLogin = false;
    // Counts down after the own capsule leaves; at 0 the message reading resumes.
    int lockTick = 0;

    // Item spin.
    std::vector<std::shared_ptr<Item>> itemSpins;
    bool isPaintItemSpin = false;
    int xPaintItemSpin = 0;
    int yPaintItemSpin = 0;
    int wPaintItemSpin = 0;
    int hPaintItemSpin = 0;
    int cmxPaintItemSpin = 0;
    int cmxToPaintItemSpin = 0;
    int64_t lastTimeDelaySpin = 0;
    // The strip's item that stops under the centre line, -1 when none.
    int indexPrizeSpin = -1;

    // Wish-dragon call.
    int8_t combineSuccess = -1;
    int xS = 0, yS = 0, rS = 0, angleS = 0, angleO = 0, iAngleS = 0, iDotS = 0, speed = 0, time = 0;
    int typeCombine = 0, countUpdate = 0, countR = 0, countWait = 0;
    std::vector<int> xArgS, yArgS, xDotS, yDotS;
    bool isSpeedCombine = false;
    bool isCompleteEffCombine = true;
    bool isPaintCombine = false;
    bool isDoneCombine = true;
    int mapDragon = -1;
    int areaDragon = -1;
    // The dragon's picture frame (0 to 3) and when it last stepped.
    int indexShowDragon = 0;
    int64_t lastTimeIndexShowDragon = 0;

    // Chat banner.
    int xChatVip = 0;
    int currChatWidth = 0;
    bool startChat = false;

    // Statics.
    static std::array<std::shared_ptr<Image>, 4> imgGender;
    static const std::array<std::u16string, 6> strFlags;
    // Kept beside the bean button that counts it.
    static inline int& hpPoint = CmdBean::hpPoint;
    static std::shared_ptr<Image> imgLineSkill;
    // Kept beside the panel rows that blink with it too.
    static inline std::shared_ptr<Image>& imgLight = PanelRow::imgLight;
    // The hit-text table: ten slots, a slot is free while its state is -1.
    static constexpr int kFlyTextSlots = 10;
    static std::array<std::u16string, kFlyTextSlots> flyTextString;
    static std::array<int, kFlyTextSlots> flyTextX, flyTextY, flyTextYTo, flyTextDx, flyTextDy, flyTextState,
        flyTime;
    static std::array<std::shared_ptr<MyFont>, kFlyTextSlots> flyTextColor;
    static std::vector<std::u16string> chatvips;
    static int xTeamPaint, yTeamPaint, xMinTeamPaint, yMinTeamPaint, xMaxTeamPaint, yMaxTeamPaint;
    // Loads the static pictures (once; the engine must be up).
    static void LoadStaticImages();
    static void ResetStatics();

    // Camera.
    void UpdateCamera();
    void LoadCamera(int x, int y) override;
    void HideQuestion() override;
    bool IsLoadingMap() const override;
    int ShockTicks() const override;

    // Hit texts and banners.
    void StartFlyText(const std::shared_ptr<MyFont>& myFont, const std::u16string& text, int x, int y, int dx,
                      int dy) override;
    void UpdateFlyText();
    void paintFlyText(MyGraphics& g);
    void levelup();
    void completeTask();

    // ---- overlays (GameScreenOverlays.cpp) ----
    // The item spin, once the reward message has filled itemSpins: the strip, or with the spin
    // setting off the prize announced at once. The prize is the seventh item, or the last of
    // fewer; the strip stops with it under its centre line and announces what it shows there.
    void StartItemSpin();
    void UpdateItemSpin();
    void PaintItemSpin(MyGraphics& g);
    // Index of the prize among `count` reward items, -1 for none.
    static int SpinPrizeIndex(int count);
    static void AnnounceSpinPrize(const Item& prize);
    // The wish-dragon call at a point, its close, the balls' places on their circle, and its
    // tick and paint (the balls only in the call's map and area).
    void StartCallDragon(int x, int y);
    void CloseDragon();
    void SetDotStar();
    void UpdateCallDragon();
    void PaintCallDragon(MyGraphics& g);
    // The chat banner: a queued line, the tick that starts the next one once the shown one has
    // left the screen, its paint, and the whole banner emptied (leaving the game).
    void ChatVip(const std::u16string& chatVip);
    void updateChatVip();
    void PaintChatVip(MyGraphics& g);
    void ResetChatVip();

    std::shared_ptr<Npc> FindNpcInMap(int templateId) const;
    // The map's boss: its first monster that is a BigMonster, or none.
    std::shared_ptr<BigMonster> FindBigMonster() const;

    // The world's part of one tick (HUD layout, camera, every object of the map, auto-fire): a
    // failure ends it for this tick. False when the tick is to skip its overlays.
    bool UpdateWorld();
    // The free effects: cleared or failing ones leave the list.
    void UpdateEffects();
    // Fires at the target every 5th tick while `auto_` runs; false when the current skill cannot
    // be used now, which skips the rest of the tick.
    bool UpdateAutoFire();
    // The world in map pixels, from the map's background to the projectiles and hit texts.
    void PaintWorld(MyGraphics& g);

private:
    // The task box's text cut into its lines, cut again only when the text, the box's width or
    // the face changes.
    const std::vector<std::u16string>& TaskLines(const MyFont& font, const std::u16string& body, int width);
    std::u16string taskText;
    int taskWidth = -1;
    std::shared_ptr<engine::Font> taskFace;
    std::vector<std::u16string> taskLines;
};
