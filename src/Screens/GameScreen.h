#pragma once
// The world view: the camera, the current map's objects, the HUD and the on-screen pad, the
// auto-play state and the state of its overlays (hit texts, item spin, wish-dragon call, banner).
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Commands/IActionListener.h"
#include "Commands/IChatable.h"
#include "Entites/Player.h"
#include "Screens/MyScreen.h"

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
class Npc;
class Spaceship;
class TextGlobal;

class GameScreen : public MyScreen, public IChatable, public IActionListener {
public:
    explicit GameScreen(ScreenManager* screenManager);
    ~GameScreen() override;

    void Update() override;
    void Paint(MyGraphics& g) override;
    // Clears the map-loading flag and reports the map as loaded, then becomes current.
    void SwitchToMe() override;
    void KeyPress(int) override {}
    void PointerClicked(int, int) override {}
    void PointerReleased(int, int) override {}
    void PointerMove(int, int) override {}
    void OnChatFromMe(const std::u16string&) override {}
    void OnChatFromMe(const std::u16string&, const std::vector<std::shared_ptr<TextField>>&) override {}
    void Perform(int, const std::any&) override {}

    // Camera: the world pixel at the view's top-left corner, its target, and the carried
    // sixteenths of a pixel of its easing.
    int cmx = 0;
    int cmy = 0;
    int cmxTo = 0;
    int cmyTo = 0;
    int cmdx = 0;
    int cmdy = 0;

    // The current map's objects, filled and emptied by the server handling; `players` holds the
    // other characters (the own one is Player::me).
    std::vector<std::shared_ptr<Monster>> monsters;
    std::vector<std::shared_ptr<Player>> players;
    std::vector<std::shared_ptr<Npc>> npcs;
    std::vector<std::shared_ptr<ItemMap>> itemMaps;
    std::vector<std::shared_ptr<Spaceship>> spaceships;
    // Free effects, not attached to an entity; painted by the map.
    std::vector<std::shared_ptr<Effect>> effects;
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
    std::shared_ptr<CmdChangeFocus> cmdCapsule;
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
    bool isAutoPlay = false;
    bool isCanAutoPlay = false;
    int64_t lastTimeFire = 0;
    bool isAutoFindMob = false;
    bool isAutoPick = false;
    bool isAttackTinhAnh = false;
    bool isAttackThuLinh = false;

    // Shown state.
    int64_t hp = 0;
    int64_t mp = 0;
    bool isPaintSkill = true;
    // Power and equipment auras are drawn on characters.
    bool isShowEffectPower = true;
    // The white flash: dem counts painted frames while it lasts.
    bool isUseFreez = false;
    int dem = 0;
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
    // The wish-dragon scene is on screen: the map veils the view.
    bool isShowDragon = false;
    int mapDragon = -1;
    int areaDragon = -1;

    // Chat banner.
    int xChatVip = 0;
    int currChatWidth = 0;
    bool startChat = false;

    // Statics.
    static std::shared_ptr<Image> imgSelect;
    static std::array<std::shared_ptr<Image>, 4> imgGender;
    static const std::array<std::u16string, 6> strFlags;
    static int hpPoint;
    static std::shared_ptr<Image> imgLineSkill;
    static std::shared_ptr<Image> imgLight;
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
    // Aims the camera so that the point rests at half the width and 5/7 of the height.
    void LoadCamera(int x, int y);

    // Finders: the first object of the list with that id, or none.
    std::shared_ptr<Player> FindPlayerInMap(int playerId) const;
    template <class M = Monster>
    std::shared_ptr<M> FindMonsterInMap(int mobId) const {
        for (const std::shared_ptr<M>& m : monsters)
            if (m && m->id == mobId) return m;
        return nullptr;
    }

    // Hit texts and banners.
    void StartFlyText(const std::shared_ptr<MyFont>& myFont, const std::u16string& text, int x, int y, int dx,
                      int dy);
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

    // The world's update of one tick and its paint, in the game's order.
    void UpdateWorld();
    void PaintWorld(MyGraphics& g);
};
