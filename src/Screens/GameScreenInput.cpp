// The game screen's pointer and keys: which HUD button takes an event, the locks that refuse
// input, a tap on the world (focus, then a second tap acts), and the keyboard shortcuts.
#include <cstdlib>
#include <exception>
#include <initializer_list>

#include "Commands/CmdAuto.h"
#include "Commands/CmdBean.h"
#include "Commands/CmdChangeFocus.h"
#include "Commands/CmdSkill.h"
#include "Commands/Command.h"
#include "Commons/Utils.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Effects/EffectLoop.h"
#include "Engine/Log.h"
#include "Entites/BigMonster.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/Npc.h"
#include "Entites/NpcTemplate.h"
#include "Entites/Player.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/StaticObj.h"
#include "InputCustoms/TextField.h"
#include "Frames/Bag.h"
#include "Models/MovePoint.h"
#include "Models/Waypoint.h"
#include "Networks/Session.h"
#include "Screens/GameScreen.h"
#include "Services/Service.h"

namespace {
// A second tap within this time and distance of the first acts on what it hits.
constexpr int64_t kDoubleTapMillis = 999;
// Checked on each axis separately and inclusive: 19 pixels off in both x and y still counts, 20 in
// either does not.
constexpr int kDoubleTapTravel = 19;
// Reach of a tapped NPC's menu and of a tapped item's pick-up; farther away the character walks.
constexpr int kNpcReach = 149;
constexpr int kItemReach = 49;

// The buttons offered an event in order, hidden ones skipped; the first whose test is true wins.
template <class Test>
bool FirstHit(std::initializer_list<Command*> buttons, Test&& test) {
    // The test is the button's own handler, so buttons after the one that accepts never see the
    // event. Where two overlap, the order of the list decides.
    for (Command* button : buttons)
        if (button && button->isShow && test(*button)) return true;
    return false;
}

// Pointer and world input stop while a map change, a lock on the own character, the wait box or
// the stopped message reading holds.
bool InputLocked() {
    // KeyPress makes its own check instead of calling this: it leaves out isLockMove and adds an
    // open dialog.
    return Player::isLockKey || (Player::me && Player::me->isLockMove) || InfoDlg::IsLock() ||
           Session::isStopReadMessage;
}

// The letter must be passed in lower case; the upper-case code is derived from it, so 'q' (113)
// also matches 81.
bool IsKey(int keyCode, char letter) { return keyCode == letter || keyCode == letter - 'a' + 'A'; }
}  // namespace

// Offers the press in tiers. A visible death button comes first, then an open chat field takes
// whatever is left. The menu buttons stand before InputLocked and so work during a lock, while the
// bean, attack and skill buttons stand after it. A press never reaches the world; taps there act
// on release.
void GameScreen::PointerClicked(int x, int y) {
    const auto press = [&](Command& b) { return b.PointerClicked(x, y); };
    if (cmdDie->isShow && cmdDie->PointerClicked(x, y)) return;
    if (chatTxtField->isShow) return chatTxtField->PointerClicked(x, y);
    if (FirstHit({cmdChat.get(), cmdAuto.get(), cmdGift.get(), cmdBag.get(), cmdClan.get(), cmdTask.get(),
                  cmdLogout.get(), cmdMess.get(), cmdOption.get(), cmdChangeFocus.get(), cmdCapsule.get(),
                  cmdArea.get()},
                 press))
        return;
    if (InputLocked()) return;
    if (FirstHit({cmdBean.get(), cmdAttack.get(), keySkills[0].get(), keySkills[1].get(), keySkills[2].get(),
                  keySkills[3].get(), keySkills[4].get(), keySkills[5].get()},
                 press))
        return;
    if (cmdQues->isShow) cmdQues->PointerClicked(x, y);
}

// Uses the same tiers as PointerClicked, so a button that takes presses during a lock also follows
// the pointer then. The order inside the first group differs, which matters only for buttons that
// overlap.
void GameScreen::PointerMove(int x, int y) {
    const auto move = [&](Command& b) { return b.PointerMove(x, y); };
    if (cmdDie->isShow && cmdDie->PointerMove(x, y)) return;
    if (chatTxtField->isShow) return chatTxtField->PointerMove(x, y);
    if (FirstHit({cmdChangeFocus.get(), cmdTask.get(), cmdLogout.get(), cmdMess.get(), cmdOption.get(),
                  cmdAuto.get(), cmdBag.get(), cmdClan.get(), cmdCapsule.get(), cmdGift.get(), cmdChat.get(),
                  cmdArea.get()},
                 move))
        return;
    if (InputLocked()) return;
    if (FirstHit({cmdBean.get(), cmdAttack.get(), keySkills[0].get(), keySkills[1].get(), keySkills[2].get(),
                  keySkills[3].get(), keySkills[4].get(), keySkills[5].get()},
                 move))
        return;
    if (cmdQues->isShow) cmdQues->PointerMove(x, y);
}

// Buttons come first, then fixed screen areas, then the world. The first group is asked before the
// chat field, so these buttons still get their release while the field is open.
void GameScreen::PointerReleased(int x, int y) {
    const auto release = [&](Command& b) { return b.PointerReleased(x, y); };
    if (FirstHit({cmdDie.get(), cmdAuto.get(), cmdTask.get(), cmdBag.get(), cmdLogout.get(), cmdMess.get(),
                  cmdOption.get(), cmdClan.get()},
                 release))
        return;
    if (chatTxtField->isShow) return chatTxtField->PointerReleased(x, y);
    if (FirstHit({cmdChat.get(), cmdGift.get(), cmdChangeFocus.get(), cmdCapsule.get(), cmdArea.get()}, release))
        return;
    // Returning here, as at every earlier exit, leaves the stored last tap untouched, so a release
    // during a lock cannot be the first half of a double tap.
    if (InputLocked()) return;
    // Slot 0 is the attack button's skill and has no button of its own.
    if (FirstHit({cmdBean.get(), cmdAttack.get(), keySkills[1].get(), keySkills[2].get(), keySkills[3].get(),
                  keySkills[4].get(), keySkills[5].get(), cmdQues.get()},
                 release))
        return;
    if (0 <= x && x <= 120 && 0 <= y && y <= 120) return OpenPanelOnBag();
    if (60 <= x && x <= 110 && 190 <= y && y <= 240) {
        isShowTaskOrther = !isShowTaskOrther;
        return;
    }
    // The strip is 40 pixels wide around the current xTeamPaint, so the area that reacts moves
    // along with it.
    const bool inTeamStrip =
        xTeamPaint - 20 <= x && x <= xTeamPaint + 20 && yTeamPaint <= y && y <= yTeamPaint + 200;
    // The return is needed: inTeamStrip is already computed, so falling through would match the
    // next test and switch the strip straight back.
    if (xTeamPaint == xMaxTeamPaint && inTeamStrip) {
        xTeamPaint = xMinTeamPaint;
        return;
    }
    if (xTeamPaint == xMinTeamPaint && inTeamStrip) {
        xTeamPaint = xMaxTeamPaint;
        return;
    }
    const int64_t now = Utils::CurrentTimeMillis();
    // An exception from the tap is logged and goes no further, so the release is still recorded
    // below.
    try {
        TapWorld(x, y, now);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("world tap: ") + e.what());
    }
    // Stored only after TapWorld, which compares against the previous release. It is stored even
    // when the tap hit no entity or already acted as a second tap, so quick taps at 0, 500 and
    // 1000 ms make both the second and the third a double tap.
    lastPointerReleasedX = x;
    lastPointerReleasedY = y;
    lastTimePointerReleased = now;
}

void GameScreen::TapWorld(int x, int y, int64_t now) {
    const std::shared_ptr<Entity> e = FindClickToItem(x, y);
    const std::shared_ptr<Player> me = Player::me;
    if (!e || !me) return;
    // Focus changes on every tap that hits, so a single tap selects and sends no request from
    // here.
    me->FocusManualTo(e);
    // Only time and place are compared, not the entity hit: a first tap on empty ground followed
    // by one on a monster 999 ms later counts, 1000 ms later does not.
    const bool doubleTap = now - lastTimePointerReleased <= kDoubleTapMillis &&
                           std::abs(x - lastPointerReleasedX) <= kDoubleTapTravel &&
                           std::abs(y - lastPointerReleasedY) <= kDoubleTapTravel;
    if (!doubleTap) return;
    const auto marker = [&](int effectImageId, int dy, int anchor) {
        if (auto loop = EffectLoop::Attached(e.get(), effectImageId, 1, 0, dy, anchor)) e->effects.push_back(std::move(loop));
    };
    const auto player = std::dynamic_pointer_cast<Player>(e);
    // A player who can be attacked is handled like a monster; any other player is only focused, by
    // the return below.
    if (std::dynamic_pointer_cast<Monster>(e) || (player && me->IsCanAttack(player))) {
        // Slot 0's skill replaces whichever skill was chosen last. The slot itself must exist,
        // though its skill may be null.
        if (me->mySkill != keySkills[0]->skill) me->mySkill = keySkills[0]->skill;
        auto_ = 10;
        isAutoPlay = true;
        marker(11, e->h / 2, StaticObj::VCENTER_HCENTER);
        return;
    }
    if (player) return;
    if (const auto npc = std::dynamic_pointer_cast<Npc>(e)) {
        // Automatic attacking is switched off before turning to an NPC, and likewise for an item
        // below.
        auto_ = 0;
        isAutoPlay = false;
        marker(10, e->h + 5, StaticObj::BOTTOM_HCENTER);
        // An NPC without a template has no menu to ask for, as for the attack key.
        if (std::abs(e->x - me->x) <= kNpcReach) {
            // Only the horizontal distance decides: at 149 pixels the menu is requested, at 150
            // the character is sent walking and no request goes out from here.
            if (npc->template_) Service::OpenMenu(npc->template_->id);
        } else
            me->currentMovePoint = std::make_shared<MovePoint>(e->x, e->y + 18);
        return;
    }
    if (const auto item = std::dynamic_pointer_cast<ItemMap>(e)) {
        auto_ = 0;
        isAutoPlay = false;
        marker(10, e->h + 5, StaticObj::BOTTOM_HCENTER);
        if (std::abs(e->x - me->x) <= kItemReach)
            Service::PickItem(item->id);
        else
            me->currentMovePoint = std::make_shared<MovePoint>(e->x, e->y);
    }
}

// Takes screen coordinates and returns the nearest entity whose box holds the point, or null.
// Monsters are offered first, then NPCs, items and players, each kind only if its selection switch
// allows it.
std::shared_ptr<Entity> GameScreen::FindClickToItem(int px, int py) {
    std::shared_ptr<Entity> best;
    int bestDistance = 0;
    bool stop = false;
    const auto offer = [&](const std::shared_ptr<Entity>& e) {
        if (stop) return;
        // World positions become screen positions by subtracting the camera. The box is centred on
        // x and reaches up from y: with x 500, cmx 300 and w 40, it covers 180 to 220 on screen.
        const int sx = e->x - cmx;
        const int sy = e->y - cmy;
        if (!(sx - e->w / 2 <= px && px <= sx + e->w / 2 && sy - e->h <= py && py <= sy)) return;
        const int distance = std::abs(px - sx) + std::abs(py - sy);
        // The strict comparison keeps the earlier entry on a tie.
        if (!best || distance < bestDistance) {
            best = e;
            bestDistance = distance;
        }
        // A tapped NPC can lose only to a closer monster listed before it.
        if (std::dynamic_pointer_cast<Npc>(best)) stop = true;
    };
    if (Player::isSelectMonster) Walk(monsters, offer);
    if (Player::isSelectNpc) Walk(npcs, offer);
    if (Player::isSelectItemMap) Walk(itemMaps, offer);
    const std::shared_ptr<Player> me = Player::me;
    Walk(players, [&](const std::shared_ptr<Player>& player) {
        // With isSelectEnemy on, only players who can be attacked are offered, even if
        // isSelectPlayer is on too. With isSelectPlayer alone, all of them are.
        const bool enemy = Player::isSelectEnemy && me && me->IsCanAttack(player);
        if (enemy || (Player::isSelectPlayer && !Player::isSelectEnemy)) offer(player);
    });
    return best;
}

void GameScreen::KeyPress(int keyCode) {
    // An open chat field takes every key, so letters typed there cannot trigger shortcuts. After
    // that, a visible death button leaves only RETURN working.
    if (chatTxtField->isShow) return chatTxtField->KeyPress(keyCode);
    if (cmdDie->isShow) {
        if (keyCode == MyKeyMap::RETURN) cmdDie->PerformAction();
        return;
    }
    const auto& dialog = DisplayManager::instance().dialog;
    if (Player::isLockKey || InfoDlg::IsLock() || Session::isStopReadMessage || (dialog && dialog->isShow)) return;
    const std::shared_ptr<Player> me = Player::me;
    if (!me) return;
    switch (keyCode) {
        case MyKeyMap::TAB:
        case MyKeyMap::F2:
            me->FindNextFocusByKey();
            return;
        case MyKeyMap::RETURN:
            if (!me->IsDead()) ActionEnter();
            return;
        case ' ':
            DoUseBean();
            return;
        case MyKeyMap::F1:
            ShowMenu();
            return;
        case MyKeyMap::UP:
        case MyKeyMap::DOWN:
        case MyKeyMap::LEFT:
        case MyKeyMap::RIGHT:
            // Steering by hand cancels automatic attacking and any walk in progress. Each arrow
            // clears only its opposite, so UP followed by RIGHT leaves both isMoveUp and
            // isMoveRight set.
            auto_ = 0;
            isAutoPlay = false;
            me->currentMovePoint = nullptr;
            if (keyCode == MyKeyMap::UP) Player::isMoveUp = true, Player::isMoveDown = false;
            if (keyCode == MyKeyMap::DOWN) Player::isMoveDown = true, Player::isMoveUp = false;
            if (keyCode == MyKeyMap::RIGHT) Player::isMoveRight = true, Player::isMoveLeft = false;
            if (keyCode == MyKeyMap::LEFT) Player::isMoveLeft = true, Player::isMoveRight = false;
            return;
        default:
            break;
    }
    if ('1' <= keyCode && keyCode <= '5') {
        // Key '3' gives index 2. The keys reach slots 0 to 4, and a slot without a skill ignores
        // its key.
        if (const auto& skill = keySkills[static_cast<size_t>(keyCode - '1')]->skill) DoSelectSkill(skill);
    } else if (IsKey(keyCode, 'a')) {
        Service::MiniGame(0, -1);
    } else if (IsKey(keyCode, 'm')) {
        Service::OpenMenu(3);
    } else if (IsKey(keyCode, 'q')) {
        SearchItem();
        if (me->itemFocus) PickItem();
    } else if (IsKey(keyCode, 'r')) {
        // These are the same steps as OpenMapChat in the action table, so keep the two alike. Once
        // isShow is set, the next key goes to the field.
        chatTxtField->name = u"Chat";
        chatTxtField->textField->name = u"chat";
        chatTxtField->textField->isFocus = true;
        chatTxtField->isShow = true;
    } else if (IsKey(keyCode, 's')) {
        FocusBossOrFlagged();
    }
}

// Picks the first match in list order, not the nearest, and looks at monsters only when no player
// matched. Without a match the current focus stays.
void GameScreen::FocusBossOrFlagged() {
    std::shared_ptr<Entity> target;
    for (size_t i = 0; i < players.size() && !target; ++i) {
        const std::shared_ptr<Player> player = players[i];
        if (player && (player->typePk == 3 || (player->bag && player->bag->id == 0))) target = player;
    }
    for (size_t i = 0; i < monsters.size() && !target; ++i) {
        const std::shared_ptr<Monster> monster = monsters[i];
        if (std::dynamic_pointer_cast<BigMonster>(monster)) target = monster;
    }
    if (target && Player::me) Player::me->FocusManualTo(target);
}

// Both callers, KeyPress and action 23, refuse a dead character before coming here.
void GameScreen::ActionEnter() {
    const std::shared_ptr<Player> me = Player::me;
    if (!me) return;
    const std::shared_ptr<Waypoint> waypoint = me->GetWaypoint();
    if (waypoint && waypoint->type == Waypoint::TYPE_MIDDLE) {
        Service::RequestChangeMap();
        // The lock makes KeyPress and InputLocked refuse further input, so pressing again does not
        // send a second map change request while it holds.
        Player::isLockKey = true;
        Player::isChangingMap = true;
        InfoDlg::ShowWait();
        return;
    }
    // Enter goes back to slot 0's skill, and DoFire below uses that one.
    if (me->mySkill != keySkills[0]->skill) me->mySkill = keySkills[0]->skill;
    // With an NPC or item in focus the automatic state is left alone; DoFire leads to IsAttack,
    // which handles the menu or the pick-up.
    if (!me->npcFocus && !me->itemFocus) {
        const int64_t now = Utils::CurrentTimeMillis();
        if (me->monsterFocus) isAutoPlay = true;
        // Works as a toggle. With a monster in focus and auto_ at 0, a press long after the last
        // one only fires, another 1000 ms later sets 10, and a third sets 0 again. A player who
        // can be attacked needs no second press.
        if (auto_ != 0) {
            auto_ = 0;
        } else if ((now - lastTimeFire < 1500 && me->monsterFocus) ||
                   (me->playerFocus && me->IsCanAttack(me->playerFocus))) {
            auto_ = 10;
        }
        lastTimeFire = now;
    }
    DoFire();
}
