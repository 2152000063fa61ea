// The panel's input: keys, pointer and wheel routed to a shown overlay first, then to the close
// button and the tabs, then to the rows of the current type, each with the offset its list is
// scrolled by; presses inside a scrolling rectangle start a drag that Update applies.
#include <algorithm>
#include <string>

#include "Commands/CmdAchievement.h"
#include "Commands/CmdArea.h"
#include "Commands/CmdBag.h"
#include "Commands/CmdGift.h"
#include "Commands/CmdMap.h"
#include "Commands/CmdPlayerMiniGame.h"
#include "Commands/CmdTop.h"
#include "Commands/CmdMessage.h"
#include "Commands/CmdFlag.h"
#include "Commands/CmdFriend.h"
#include "Commands/CmdMini.h"
#include "Commands/CmdPlayerInMap.h"
#include "Commands/CmdPlayerMessage.h"
#include "Commands/CmdPotential.h"
#include "Commands/CmdSetting.h"
#include "Commands/CmdSkill.h"
#include "Commands/CmdTeamMember.h"
#include "Commands/Command.h"
#include "Commands/ItemPanel.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/ClientInput.h"
#include "Engine/Log.h"
#include "Entites/Player.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/MyGraphics.h"
#include "InputCustoms/TextField.h"
#include "Items/Item.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Models/Team.h"
#include "Screens/Panel.h"

namespace {
// Turns pointer, key and wheel events into calls on the panel's widgets. Press, move and release
// share RoutePointer, which stops at the first taker; what is left goes to RouteRows, which finds
// the handler of the current type and calls it through a member pointer. The handlers return true
// when a widget took the event, and that result decides whether a chat tab passes a press to its
// text input. Keys and the wheel have their own entry points but respect the same overlays. Inside
// counts all four edges as part of the rectangle.
bool Inside(int px, int py, int x, int y, int w, int h) { return x <= px && px <= x + w && y <= py && py <= y + h; }
}  // namespace

// Relies on the chat types being consecutive in PanelType; a type added between ChatGlobal and
// ChatPlayer would count as chat here.
bool Panel::IsChatType(int t) { return t >= PanelType::ChatGlobal && t <= PanelType::ChatPlayer; }

// Returns true when the command took the event. A null command takes nothing, so callers may pass
// cmdClose or cmdChat without testing them.
bool Panel::OfferOne(Command* c, Pointer op, int px, int py) {
    if (!c) return false;
    switch (op) {
        case Pointer::Press: return c->PointerClicked(px, py);
        case Pointer::Move: return c->PointerMove(px, py);
        case Pointer::Release: return c->PointerReleased(px, py);
    }
    return false;
}

// ---- Pointer. ----

void Panel::PointerClicked(int px, int py) { RoutePointer(Pointer::Press, px, py); }

void Panel::PointerMove(int px, int py) { RoutePointer(Pointer::Move, px, py); }

void Panel::PointerReleased(int px, int py) {
    // A release always ends a drag, whoever takes it.
    isPointerDownInScroll = false;
    isPointerDownInScrollInfo = false;
    RoutePointer(Pointer::Release, px, py);
}

void Panel::RoutePointer(Pointer op, int px, int py) {
    // A shown overlay ends the routing even when the point misses it, so nothing under it reacts.
    // KeyPress tests the overlays in the same order.
    if (tabInfo->isShow) {
        if (op == Pointer::Press) tabInfo->PointerClicked(px, py);
        if (op == Pointer::Move) tabInfo->PointerMove(px, py);
        if (op == Pointer::Release) tabInfo->PointerReleased(px, py);
        return;
    }
    if (chatTxtField->isShow) {
        if (op == Pointer::Press) chatTxtField->PointerClicked(px, py);
        if (op == Pointer::Move) chatTxtField->PointerMove(px, py);
        if (op == Pointer::Release) chatTxtField->PointerReleased(px, py);
        return;
    }
    if (clientInput->isShow) {
        if (op == Pointer::Press) clientInput->PointerClicked(px, py);
        if (op == Pointer::Move) clientInput->PointerMove(px, py);
        if (op == Pointer::Release) clientInput->PointerReleased(px, py);
        return;
    }
    // A press taken here returns before the drag flags are set, so tapping a tab or the close
    // button does not start a scroll.
    if (OfferOne(cmdClose.get(), op, px, py) || Offer(tabs, op, px, py)) return;

    if (op == Pointer::Move) {
        pointerX = px;
        pointerY = py;
    } else if (op == Pointer::Press) {
        // The two tests are independent, so a press inside both rectangles sets both flags. They
        // are set before the rows are offered the press, so one that lands on a row can still
        // become a drag.
        if (Inside(px, py, xScroll, yScroll, wScroll, hScroll)) isPointerDownInScroll = true;
        if (Inside(px, py, xScrollInfo, yScrollInfo, wScrollInfo, hScrollInfo)) isPointerDownInScrollInfo = true;
        xPointerDown = px;
        yPointerDown = py;
    }
    const bool taken = RouteRows(op, px, py);
    // On a chat tab, a press no row took focuses the chat input.
    if (!taken && op == Pointer::Press && IsChatType(type)) textChat->PointerClicked(px, py);
}

// A type without an entry or without a handler counts as not taken.
bool Panel::RouteRows(Pointer op, int px, int py) {
    const TypeRow* row = TypeOf(type);
    return row && row->rows && (this->*row->rows)(op, px, py);
}

// Rows per type. "List" rows keep their unscrolled places, so the point moves by the offset.

bool Panel::RowsSkill(Pointer op, int px, int py) {
    // The skill strip scrolls sideways, so only its point moves by cmx; the potential buttons lie
    // outside it and stay put. With cmx at 120, a slot laid out at x 300 is drawn at 180, and a
    // press at 180 is tested as 300.
    return Offer(skills, op, px + cmx, py) || Offer(cmdPotentials, op, px, py);
}

bool Panel::RowsArea(Pointer op, int px, int py) { return Offer(areas, op, px, py + cmy); }

bool Panel::RowsFriend(Pointer op, int px, int py) {
    // The add button is drawn unscrolled, so it is tested with the plain point, and before the
    // rows.
    return Offer(cmdFriends, op, px, py) || Offer(friends, op, px, py + cmy);
}

bool Panel::RowsEnemy(Pointer op, int px, int py) { return Offer(enemys, op, px, py + cmy); }

bool Panel::RowsTop(Pointer op, int px, int py) { return Offer(tops, op, px, py + cmy); }

bool Panel::RowsMapSpaceship(Pointer op, int px, int py) { return Offer(mapsSpaceship, op, px, py + cmy); }

bool Panel::RowsAchievement(Pointer op, int px, int py) { return Offer(achievements, op, px, py + cmy); }

bool Panel::RowsChatChannel(Pointer op, int px, int py) {
    if (OfferOne(cmdChat.get(), op, px, py)) return true;
    switch (type) {
        case PanelType::ChatGlobal: return Offer(cmdChatGlobals, op, px, py + cmy);
        case PanelType::ChatClan: return Offer(cmdChatClans, op, px, py + cmy);
        case PanelType::ChatTeam: return Offer(cmdChatTeams, op, px, py + cmy);
        default: return false;
    }
}

bool Panel::RowsChatPlayer(Pointer op, int px, int py) {
    if (OfferOne(cmdChat.get(), op, px, py)) return true;
    // The loop runs over a copy, which keeps the chats alive and the iteration valid even if a tap
    // changes cmdChatPlayers.
    const auto held = cmdChatPlayers;
    for (const auto& chat : held)
        if (OfferOne(chat.get(), op, px + cmxInfo, py)) return true;
    // The selection is tested against the live list, not the copy, since indexSelect can be
    // negative or point past the end. The chats scroll sideways by cmxInfo, while the chosen
    // chat's messages scroll vertically by cmy.
    if (indexSelect < 0 || indexSelect >= static_cast<int>(cmdChatPlayers.size()) || !cmdChatPlayers[indexSelect])
        return false;
    return Offer(cmdChatPlayers[indexSelect]->messages, op, px, py + cmy);
}

bool Panel::RowsBody(Pointer op, int px, int py) { return Offer(itemsBody, op, px, py); }

bool Panel::RowsSetting(Pointer op, int px, int py) { return Offer(cmdSettings, op, px, py + cmy); }

bool Panel::RowsFlag(Pointer op, int px, int py) { return Offer(cmdFlags, op, px, py + cmy); }

bool Panel::RowsMiniGame(Pointer op, int px, int py) { return Offer(cmdPlayerMiniGames, op, px, py + cmy); }

bool Panel::RowsDisciple(Pointer op, int px, int py) {
    // Its buttons and cells would act on a disciple that has gone.
    if (!Player::disciple) return false;
    if (Offer(cmdTabDisciples, op, px, py)) return true;
    switch (indexTabDisciple) {
        case 0: return Offer(itemsBody, op, px, py);
        // The disciple's skill page uses the same skills and cmdPotentials widgets as the skill
        // tab, so the same offsets apply.
        case 1: return RowsSkill(op, px, py);
        default: return false;
    }
}

bool Panel::RowsReward(Pointer op, int px, int py) { return Offer(itemsReward, op, px, py + cmy); }

bool Panel::RowsGift(Pointer op, int px, int py) { return Offer(gifts, op, px, py + cmy); }

bool Panel::RowsPlayerInMap(Pointer op, int px, int py) { return Offer(cmdPlayerInMaps, op, px, py + cmy); }

bool Panel::RowsSettingFocus(Pointer op, int px, int py) { return Offer(cmdSettingFocus, op, px, py + cmy); }

// ---- Keys and wheel. ----

void Panel::KeyPress(int keyCode) {
    if (tabInfo->isShow) return tabInfo->KeyPress(keyCode);
    // An open input takes every key: none reaches the panel under it.
    if (chatTxtField->isShow) return chatTxtField->KeyPress(keyCode);
    if (clientInput->isShow) return clientInput->KeyPress(keyCode);
    // There is no return here: the key goes on to the shortcuts below, which ask for the Inventory
    // or Upgrade type.
    if (IsChatType(type)) textChat->KeyPress(keyCode);
    if (keyCode == MyKeyMap::F1 && type == PanelType::Inventory) {
        // The range tests have to come before items[indexSelect] is read; an empty cell or a
        // hidden bag ignores the key.
        if (indexSelect >= 0 && indexSelect < static_cast<int>(items.size()) && isShowBag && items[indexSelect]) {
            // As if the selected cell were tapped; a failure of that costs only the key.
            const std::shared_ptr<ItemPanel> cell = items[indexSelect];
            // The local shared_ptr keeps the cell alive during its own action, even if that action
            // rebuilds items.
            try {
                cell->PerformAction();
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("panel cell key: ") + e.what());
            }
        }
    } else if (keyCode == MyKeyMap::RETURN && type == PanelType::Upgrade) {
        cmdUpgrade->PerformAction();
    }
}

void Panel::PointerScroll(int a) {
    if (tabInfo->isShow) return tabInfo->PointerScroll(a);
    if (a == 0) return;
    // A positive step moves towards the start, and the result stays between 0 and cmyLim. It
    // builds on the target cmyTo rather than the current cmy, so quick turns add up. With cmyTo at
    // 10, a step back of more than 10 pixels ends at 0. An axis with a limit of 0 is left alone.
    if (cmyLim > 0) cmyTo = std::max(0, std::min(cmyLim, cmyTo - kWheelStep * a));
    if (cmxLim > 0) cmxTo = std::max(0, std::min(cmxLim, cmxTo - kWheelStep * a));
}

