// The game screen's pop-up menus (death, other, option, the focused player's, the server's NPC
// menu) and its map chat entry. A row carries an id or a shared player, never a pointer into a
// list the server may replace, so choosing it after the player left the map is safe.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Commands/CmdMenu.h"
#include "Commons/PlayerText.h"
#include "Dialogs/ChatTextField.h"
#include "Displays/Menu.h"
#include "Entites/Npc.h"
#include "Entites/NpcTemplate.h"
#include "Entites/Player.h"
#include "InputCustoms/TextField.h"
#include "Models/Clan.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "Displays/Overlays.h"

namespace {
using Rows = std::vector<std::shared_ptr<CmdMenu>>;

struct Row {
    std::u16string caption;
    int action;
};

Rows Make(GameScreen& screen, std::initializer_list<Row> rows) {
    Rows out;
    for (const Row& row : rows) out.push_back(std::make_shared<CmdMenu>(row.caption, &screen, row.action));
    return out;
}

void Open(Rows rows) {
    if (Overlays::menu) Overlays::menu->StartAt(std::move(rows));
}

// Only the clan's two highest roles invite.
constexpr int kLastInvitingRole = 1;
constexpr int kTradeLevel = 10;
constexpr int kSoloLevel = 5;
}  // namespace

void GameScreen::ShowMenuDead() {
    Open(Make(*this, {{PlayerText::DIES[1], 2}, {PlayerText::DIES[2], 3}, {PlayerText::DIES[3], 4}}));
}

void GameScreen::ShowMenuOther() { Open(Make(*this, {{u"Nhiệm vụ", 11}, {u"Hoạt động trong game", 40}})); }

void GameScreen::ShowMenuOption() {
    Open(Make(*this, {{u"Tổ đội", 13}, {u"Bạn bè", 14}, {u"Kẻ thù", 15}, {u"Trạng thái PK", 16}, {u"Cài đặt", 35}}));
}

void GameScreen::ShowMenuPlayer() {
    const Player* me = Player::me.get();
    // The button may outlive the focus (the player left or the focus moved): no player, no menu.
    const std::shared_ptr<Player> other = me ? me->playerFocus : nullptr;
    if (!other) return;
    const int id = other->id;
    Rows rows;
    const auto add = [&](const std::u16string& caption, int action) {
        rows.push_back(std::make_shared<CmdMenu>(caption, this, action, id));
    };
    add(u"Xem thông tin", 25);
    add(u"Mời vào tổ đội", 26);
    if (me->clan && me->clan->roleId <= kLastInvitingRole && !other->clan) add(u"Mời vào bang hội", 34);
    if (ScreenManager::instance && ScreenManager::instance->panel)
        rows.push_back(std::make_shared<CmdMenu>(u"Nhắn tin\n" + other->name, ScreenManager::instance->panel.get(),
                                                 PanelAction::MessagePlayer, other));
    if (me->level >= kTradeLevel) add(u"Giao dịch", 28);
    if (me->level >= kSoloLevel) add(u"Thách đấu", 29);
    add(u"Kết bạn", 31);
    Open(std::move(rows));
}

void GameScreen::CreateMenu(const std::u16string& title, const std::vector<std::u16string>& menu,
                            const std::shared_ptr<Npc>& npc) {
    const bool known = npc && npc->template_;
    // Without an NPC the rows answer the server's general menu.
    const int npcId = known ? npc->template_->id : 9;
    Rows rows;
    for (const auto& caption : menu) rows.push_back(std::make_shared<CmdMenu>(caption, this, 5, npcId));
    if (Overlays::menu) Overlays::menu->StartAt(std::move(rows), title, known ? npc->template_->avatar : 0);
}

void GameScreen::OnChatFromMe(const std::u16string& text) {
    ChatTextField& chat = *chatTxtField;
    if (chat.textField->GetText().empty() || text.empty()) return chat.Close();
    // Only the map chat sends from here; an entry opened for another purpose stays as it is.
    if (chat.name != u"Chat") return;
    Service::chat(text);
    chat.Close();
}
