// The game screen's tick, its camera, the switch that reports a loaded map, and leaving the game.
#include <cstdlib>
#include <exception>

#include "Commands/CmdSkill.h"
#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Displays/InfoMe.h"
#include "Displays/Menu.h"
#include "Effects/Effect.h"
#include "Engine/Log.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterDart.h"
#include "Entites/MonsterManager.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "Frames/FrameManager.h"
#include "Models/BackgroudEffect.h"
#include "Models/FlyText.h"
#include "Models/Map.h"
#include "Models/TextGlobal.h"
#include "Models/Waypoint.h"
#include "Networks/Session.h"
#include "Screens/GameScreen.h"
#include "Screens/LoginScreen.h"
#include "Screens/MenuBar.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Screens/SessionReset.h"
#include "Services/Service.h"
#include "Skills/Skill.h"
#include "GraphicCustoms/Canvas.h"
#include "Displays/Overlays.h"

namespace {
// One step of a shown bar value toward the real one: half the gap while it is wider than 1.
int64_t EaseToward(int64_t shown, int64_t real) {
    // The step is taken from the gap's size, so both directions halve alike and the last unit is
    // still closed: from 100 toward 93 the values are 97, 95, 94 and 93.
    const int64_t gap = real - shown;
    const int64_t size = gap < 0 ? -gap : gap;
    const int64_t step = size > 1 ? size / 2 : size;
    return gap < 0 ? shown - step : shown + step;
}

// The server manager's session, through which requests go.
Session* CurrentSession() { return Service::session.get(); }
}  // namespace

// Does nothing while a map is loading; SwitchToMe clears that flag. The order then is connection
// check, bar values, timers, automatic play, world, overlays. A lost connection ends the tick
// before the world is touched.
void GameScreen::Update() {
    if (Player::isLoadingMap) return;
    // Renewed on each tick, so the countdown in UpdateAutoFire cannot run down while isAutoFindMob
    // stays on.
    if (isAutoFindMob) {
        isAutoPlay = true;
        auto_ = 10;
    }
    try {
        if (IsLostConnection()) {
            LeaveOnLostConnection();
            return;
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("connection check: ") + e.what());
    }
    if (Player::me) {
        // Clamped before easing, since the maximum can fall below the shown value and easing alone
        // could leave the bar past its end for some ticks.
        if (hp > Player::me->maxHp) hp = Player::me->maxHp;
        if (mp > Player::me->maxMp) mp = Player::me->maxMp;
        hp = EaseToward(hp, Player::me->hp);
        mp = EaseToward(mp, Player::me->mp);
    }
    FrameManager::instance().Update();
    // Reading resumes on the tick that takes the counter from 1 to 0. A counter already at 0
    // leaves the flag alone.
    if (lockTick > 0) {
        --lockTick;
        if (lockTick == 0) Session::isStopReadMessage = false;
    }
    if (Spaceship::tShock > 0) --Spaceship::tShock;
    const std::shared_ptr<Player> focus = Player::me ? Player::me->playerFocus : nullptr;
    if (!focus) {
        cmdQues->isShow = false;
    } else if (cmdQues->isShow && !Player::me->IsCanAttack(focus)) {
        cmdQues->x = focus->x;
        cmdQues->y = focus->y - focus->h - cmdQues->h - 50;
    }
    if (tMenuDelay > 0) --tMenuDelay;
    if (isAutoPlay && Canvas::gameTick % 10 == 0) AutoPlay();
    bool overlays = true;
    try {
        overlays = UpdateWorld();
    } catch (const std::exception& e) {
        // A failing object ends the world's part of this tick only.
        engine::Log::Warning(std::string("world update: ") + e.what());
    }
    // The value is false only when UpdateAutoFire asked for it. An exception leaves it true, so
    // the overlays still run after a failed world update.
    if (!overlays) return;
    UpdateCallDragon();
    updateChatVip();
}

// The camera runs before the own character, so it aims at the position of the tick before; the
// waypoints run after it and get the new one.
bool GameScreen::UpdateWorld() {
    InitButton();
    UpdateCamera();
    // This copy holds the character for the whole pass, even if one of the updates replaces
    // Player::me.
    const std::shared_ptr<Player> me = Player::me;
    if (me) me->Update();
    Walk(players, [](const std::shared_ptr<Player>& player) { player->Update(); });
    InfoMe::update();
    Walk(spaceships, [](const std::shared_ptr<Spaceship>& ship) { ship->Update(); });
    Walk(monsters, [](const std::shared_ptr<Monster>& monster) { monster->Update(); });
    Walk(npcs, [](const std::shared_ptr<Npc>& npc) { npc->Update(); });
    Walk(MonsterManager::instance().darts, [](const std::shared_ptr<MonsterDart>& dart) { dart->Update(); });
    Walk(itemMaps, [](const std::shared_ptr<ItemMap>& item) { item->Update(); });
    if (me) Walk(Map::waypoints, [&](const std::shared_ptr<Waypoint>& waypoint) { waypoint->update(me->x, me->y); });
    for (const auto& slot : keySkills)
        if (slot && slot->skill) slot->skill->Update();
    const bool menuShown = (Overlays::menu && Overlays::menu->isShow) ||
                           (Overlays::menuBar && Overlays::menuBar->isShow);
    // The command waits while a menu is shown and appears on the first tick without one if the
    // character is still dead.
    if (me && me->IsDead() && !cmdDie->isShow && !menuShown) cmdDie->isShow = true;
    if (chatTxtField->isShow) chatTxtField->Update();
    BackgroudEffect::updateEff();
    UpdateEffects();
    UpdateFlyText();
    textGlobal->update();
    if (!UpdateAutoFire()) return false;
    if (isPaintItemSpin) UpdateItemSpin();
    return true;
}

void GameScreen::UpdateEffects() {
    // A cleared effect leaves the list and the same index is looked at again; so does one whose
    // update fails.
    for (size_t i = 0; i < effects.size();) {
        // The copy keeps the effect alive even if its own update changes the list.
        const std::shared_ptr<Effect> effect = effects[i];
        bool remove = !effect;
        if (!remove) {
            try {
                remove = effect->IsClear();
                if (!remove) effect->Update();
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("map effect dropped: ") + e.what());
                remove = true;
            }
        }
        if (!remove) {
            ++i;
            continue;
        }
        // Index and identity are checked again because the update may have changed the list. If
        // the effect is no longer at i, nothing is erased and the loop looks at i anew.
        if (i < effects.size() && effects[i] == effect) effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Acts on each fifth tick while auto_ is at least 1. The countdown stops at 1, not 0: from 10 it
// takes nine counted ticks, and firing then goes on until other code sets it lower. False makes
// Update skip the overlays.
bool GameScreen::UpdateAutoFire() {
    if (Canvas::gameTick % 5 != 0) {
        if (auto_ >= 2) --auto_;
        return true;
    }
    if (auto_ < 1) return true;
    const std::shared_ptr<Player> me = Player::me;
    if (me && !me->currentMovePoint) {
        const bool skillBlocked = me->mySkill && me->mySkill->isPaintCanNotUse;
        // An unusable skill skips the rest of this tick, overlays included.
        if (skillBlocked) return false;
        // A focused player takes precedence: the monster counts only when no player is focused,
        // even if that player cannot be attacked.
        const bool monsterTarget = me->monsterFocus && !me->monsterFocus->IsDead() && !me->playerFocus;
        const bool playerTarget = me->playerFocus && me->IsCanAttack(me->playerFocus);
        if (monsterTarget || playerTarget || me->itemFocus) {
            // An item needs no skill; a monster or player does.
            if (!me->mySkill && !me->itemFocus) return false;
            if (isAutoFindMob && isCanAutoPlay)
                AutoPlay();
            else
                DoFire();
        }
    }
    if (auto_ >= 2) --auto_;
    return true;
}

// The flag is lowered first, as Update returns at once while it is set; then the server is told,
// and only then does the screen become current.
void GameScreen::SwitchToMe() {
    Player::isLoadingMap = false;
    Service::FinishLoadMap();
    MyScreen::SwitchToMe();
}

// Covers a quarter of the remaining way per tick, counted in sixteenths, with the rest carried in
// cmdx and cmdy. With 10 to go and cmdx at 0, sx is 40: cmx moves 2 and 8 is carried. Without the
// carry the camera would stop up to 3 units before a target to the right or below.
void GameScreen::UpdateCamera() {
    if (cmx != cmxTo || cmy != cmyTo) {
        const int sx = cmdx + 4 * (cmxTo - cmx);
        // Mask and shift also agree for negative steps: -4 leaves 12 and moves by -1, which is -16
        // + 12.
        cmdx = sx & 15;
        cmx += sx >> 4;
        const int sy = cmdy + 4 * (cmyTo - cmy);
        cmdy = sy & 15;
        cmy += sy >> 4;
    }
    if (Player::me && !Player::me->isSpaceship) LoadCamera(Player::me->x, Player::me->y);
}

// Centres the view on x and puts y five sevenths of the way down. For a view of 800 by 700 and the
// point 1000, 900 the target is 600, 400; a map of 1300 by 1000 then limits it to 470, 300.
void GameScreen::LoadCamera(int x, int y) {
    const int w = ScreenManager::instance ? ScreenManager::instance->w : Canvas::w;
    const int h = ScreenManager::instance ? ScreenManager::instance->h : Canvas::h;
    int tx = x - w / 2;
    if (tx <= 30) tx = 30;
    cmxTo = tx;
    // The far limit is applied last, so it wins over the 30 on a map too narrow for both.
    if (Map::width - w - 30 < tx) cmxTo = Map::width - w - 30;
    int ty = y - h * 5 / 7;
    if (ty < 0) ty = 0;
    cmyTo = ty;
    if (Map::height - h < ty) cmyTo = Map::height - h;
}

bool GameScreen::IsLostConnection() const {
    // Without a session there is no connection to lose (the screen runs alone).
    const Session* session = CurrentSession();
    if (!session) return false;
    // With a socket, the socket's own state decides; IsConnected is asked only when there is none.
    if (session->HasSocket()) return !session->SocketConnected();
    return !session->IsConnected();
}

// Ends the session, shows the login screen, then closes what could still lie over it. An exception
// skips the steps after it and is only logged.
void GameScreen::Logout() {
    try {
        if (DisplayManager::instance().dialog) DisplayManager::instance().dialog->isShow = false;
        SessionReset::EndSession();
        ScreenManager* manager = ScreenManager::instance;
        if (manager && manager->loginScreen) manager->loginScreen->SwitchToMe();
        if (Overlays::menu) Overlays::menu->isShow = false;
        if (Overlays::menuBar) Overlays::menuBar->isShow = false;
        if (manager && manager->panel && manager->panel->isShow) manager->panel->Close();
        InfoMe::infoWait.clear();
        ResetChatVip();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("logout: ") + e.what());
    }
}

// The message must come second, because Logout hides the current dialog.
void GameScreen::LeaveOnLostConnection() {
    Logout();
    Overlays::StartDialogOk(PlayerText::maychutathoacmatsong);
}

namespace {
// The text starts half the character's height above its y: y 300 and h 60 give 270. Without a
// character the position stays as FlyText set it.
std::shared_ptr<FlyText> BannerOverMe(int type) {
    auto text = std::make_shared<FlyText>();
    text->type = type;
    if (Player::me) {
        text->x = Player::me->x;
        text->y = Player::me->y - Player::me->h / 2;
    }
    text->dx = 0;
    text->dy = -2;
    text->tick = 0;
    return text;
}
}  // namespace

void GameScreen::levelup() { flyTexts.push_back(BannerOverMe(FlyText::TYPE_LEVEL_UP)); }

void GameScreen::completeTask() { flyTexts.push_back(BannerOverMe(FlyText::TYPE_COMPLETE_TASK)); }
