// Chat, notice and dialog messages: bubbles over players and NPCs, the panel's chat lists and the
// banners, the NPC menu, the notice line, the OK, yes/no and input dialogs, the notification list,
// a player's new name and a link to open once the player agrees.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Commands/CmdMessage.h"
#include "Commands/CmdTeamMember.h"
#include "Commands/Command.h"
#include "Commands/IActionListener.h"
#include "Controllers/Controller.h"
#include "Dialogs/ClientInput.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Displays/InfoMe.h"
#include "Engine/Log.h"
#include "Engine/Platform.h"
#include "Entites/Npc.h"
#include "Entites/NpcTemplate.h"
#include "Entites/Player.h"
#include "Frames/FrameManager.h"
#include "Commons/Utf8.h"
#include "InputCustoms/TextField.h"
#include "Models/Team.h"
#include "Models/TextGlobal.h"
#include "Networks/Message.h"
#include "Screens/GameScreen.h"
#include "Controllers/ControllerPanel.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Displays/Overlays.h"

namespace {

// Null without a screen manager or before it has a panel, so each handler tests the result before
// using it. The pointer is borrowed; the screen manager keeps ownership.
Panel* ThePanel(const Controller& c) { return c.screenManager ? c.screenManager->panel.get() : nullptr; }
GameScreen* TheGameScreen(const Controller& c) { return c.screenManager ? c.screenManager->gameScreen.get() : nullptr; }

bool IsMe(int playerId) { return Player::me && Player::me->id == playerId; }

// A sender that is no player of the map: the id, the name and the head frame sent with the line.
std::shared_ptr<Player> Sender(int id, std::u16string name) {
    // A fresh Player that is never added to the map; it exists so that a chat row can carry a name
    // and a head like any other sender.
    auto sender = std::make_shared<Player>();
    sender->id = id;
    sender->name = std::move(name);
    return sender;
}

void SetHead(Player& player, int headId) { player.head = FrameManager::instance().GetFrame(headId); }

// Matches on the template id, not on an id of the NPC itself, so with two NPCs of one template the
// first in the list is taken. Null without a game screen or a match.
std::shared_ptr<Npc> NpcInMap(const GameScreen* game, int templateId) {
    if (!game) return nullptr;
    for (const auto& npc : game->npcs)
        if (npc && npc->template_ && npc->template_->id == templateId) return npc;
    return nullptr;
}

// The game screen's scrolling banner keeps at most this many texts; beyond it the oldest waiting
// one goes (the one scrolling now stays).
constexpr size_t kMaxChatVips = 20;

void AddChatVip(GameScreen& game, const std::u16string& text) {
    game.ChatVip(text);
    auto& texts = GameScreen::chatvips;
    // With 21 texts held, index 1 goes and 20 remain. Index 0 is the text scrolling now, which is
    // why the erase starts one later.
    if (texts.size() > kMaxChatVips) texts.erase(texts.begin() + 1);
}

// A link is opened only in the browser, only for the two web schemes, and only once the player
// agrees in a dialog that shows it whole.
bool IsWebLink(const std::string& link) {
    const auto starts = [&](std::string_view prefix) {
        if (link.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(link[i])) != prefix[i]) return false;
        return true;
    };
    // A C string ends at its first null character, so a link holding one could be shown at one
    // length and opened at another.
    return (starts("http://") || starts("https://")) && link.find('\0') == std::string::npos;
}

class LinkConfirm : public IActionListener {
public:
    static constexpr int ACTION_OPEN = 1;
    static constexpr int ACTION_CANCEL = 2;

    static LinkConfirm& Get() {
        // One instance for the whole run: the dialog's commands hold a plain pointer to it and
        // must not outlive it.
        static LinkConfirm confirm;
        return confirm;
    }
    void Ask(const std::string& link) {
        // A single link waits at a time; asking again replaces the one before.
        pending = link;
        DisplayManager::instance().StartDialogYesNo(
            u"Mở liên kết này trong trình duyệt?\n" + Utf8::Decode(link),
            std::make_shared<Command>(u"Mở", this, ACTION_OPEN), std::make_shared<Command>(u"Không", this, ACTION_CANCEL));
    }
    void Perform(int actionId, const ActionObject&) override {
        DisplayManager::instance().dialog->Close();
        // The link is taken out before it is used, and the clear is needed because a moved-from
        // string has no guaranteed content. A second call then finds an empty text and opens
        // nothing, and a refusal forgets the link too.
        const std::string link = std::move(pending);
        pending.clear();
        if (actionId == ACTION_OPEN && !link.empty()) engine::Platform::OpenUrl(link);
    }

private:
    std::string pending;
};

}  // namespace

void Controller::DialogOk(Message& msg) {
    InfoDlg::Hide();
    Overlays::StartDialogOk(msg.ReadUTF());
    Player::isLoadingMap = false;
}

void Controller::ChatMap(Message& msg) {
    const int id = msg.ReadInt();
    const std::u16string text = msg.ReadUTF();
    // The own character is answered first and needs no game screen; other speakers are looked up
    // on the map, and a line from someone not there is dropped.
    if (IsMe(id)) return Player::me->AddChatInfo(text);
    if (const GameScreen* game = TheGameScreen(*this))
        if (const auto player = game->FindPlayerInMap(id)) player->AddChatInfo(text);
}

void Controller::ChatGlobal(Message& msg) {
    Panel* panel = ThePanel(*this);
    const int id = msg.ReadInt();
    std::shared_ptr<Player> sender;
    std::u16string text;
    // Two layouts: the own line is id and text, anyone else's is id, name, head and text. Reading
    // the wrong one would take the name for the text.
    if (IsMe(id)) {
        text = msg.ReadUTF();
        sender = Player::me;
    } else {
        sender = Sender(id, msg.ReadUTF());
        SetHead(*sender, msg.ReadShort());
        text = msg.ReadUTF();
    }
    if (!panel || CmdMessage::IsBlank(text)) return;
    // One row object is shared by the panel's list and the game screen's global text.
    const auto row = std::make_shared<CmdMessage>(panel, PanelAction::ChatMessageRow, sender, text);
    panel->AddChatGlobal(row);
    if (const GameScreen* game = TheGameScreen(*this); game && game->textGlobal) game->textGlobal->AddInfo(row);
}

void Controller::NpcMenu(Message& msg) {
    InfoDlg::Hide();
    const int npcId = msg.ReadSByte();
    const std::u16string title = msg.ReadUTF();
    const int count = msg.ReadSByte();
    std::vector<std::u16string> options;
    // A zero or negative count gives an empty list. The options are all read before the menu is
    // made, so a message that ends early opens no partial menu.
    for (int i = 0; i < count; ++i) options.push_back(msg.ReadUTF());
    if (GameScreen* game = TheGameScreen(*this)) game->CreateMenu(title, options, NpcInMap(game, npcId));
}

void Controller::NpcChat(Message& msg) {
    InfoDlg::Hide();
    const auto npc = NpcInMap(TheGameScreen(*this), msg.ReadSByte());
    // The text is read only when the NPC is found; otherwise the rest of the message is left
    // unread.
    if (npc) npc->AddChatInfo(msg.ReadUTF());
}

void Controller::InfoMeText(Message& msg) {
    InfoDlg::Hide();
    // Read in a statement of its own because C++ does not fix the order in which call arguments
    // are evaluated, and the type comes before the text.
    const int type = msg.ReadSByte();
    InfoMe::addInfo(msg.ReadUTF(), type);
}

void Controller::ChatClan(Message& msg) {
    if (!Player::me || !Player::me->clan) return;
    Panel* panel = ThePanel(*this);
    const int id = msg.ReadInt();
    std::shared_ptr<Player> sender = Player::me;
    // Here the text comes straight after the id, and name and head follow only for another sender,
    // unlike the global chat, where the text is last.
    std::u16string text = msg.ReadUTF();
    if (!IsMe(id)) {
        sender = Sender(id, msg.ReadUTF());
        SetHead(*sender, msg.ReadShort());
    }
    if (!panel || CmdMessage::IsBlank(text)) return;
    panel->AddChatClan(std::make_shared<CmdMessage>(panel, PanelAction::ChatMessageRow, sender, text),
                       sender != Player::me);
}

void Controller::ChatTeam(Message& msg) {
    if (!Player::me || !Player::me->team) return;
    Panel* panel = ThePanel(*this);
    const int id = msg.ReadInt();
    if (IsMe(id)) {
        const std::u16string text = msg.ReadUTF();
        if (!panel || CmdMessage::IsBlank(text)) return;
        panel->AddChatTeam(std::make_shared<CmdMessage>(panel, PanelAction::ChatMessageRow, Player::me, text), false);
    } else {
        std::shared_ptr<Player> member;
        for (const auto& row : Player::me->team->members)
            if (row && row->player && row->player->id == id) {
                member = row->player;
                break;
            }
        if (!member) return;
        const std::u16string text = msg.ReadUTF();
        SetHead(*member, msg.ReadShort());
        if (!panel || CmdMessage::IsBlank(text)) return;
        panel->AddChatTeam(std::make_shared<CmdMessage>(panel, PanelAction::ChatMessageRow, member, text), true);
    }
}

void Controller::ChatPrivate(Message& msg) {
    const int id = msg.ReadInt();
    std::shared_ptr<Player> sender = Sender(id, msg.ReadUTF());
    SetHead(*sender, msg.ReadShort());
    const std::u16string text = msg.ReadUTF();
    if (IsMe(id)) sender = Player::me;
    if (Panel* panel = ThePanel(*this)) panel->AddChat(sender, text);
}

void Controller::Notifications(Message& msg) {
    Panel* panel = ThePanel(*this);
    if (!panel) return;
    std::vector<std::u16string> lines;
    // Both lambdas refer to locals of this method, so they must run before ReadList returns. The
    // first fills the lines, the second moves them into the panel.
    panel_msg::ReadList(
        [&] {
            const int count = msg.ReadSByte();
            for (int i = 0; i < count; ++i) lines.push_back(msg.ReadUTF());
        },
        [&](Panel::Handed how) { panel->ShowNotifications(std::move(lines), how); });
}

void Controller::ChatServer(Message& msg) {
    const std::u16string text = msg.ReadUTF();
    Panel* panel = ThePanel(*this);
    if (!panel || CmdMessage::IsBlank(text)) return;
    const auto row =
        std::make_shared<CmdMessage>(panel, PanelAction::ChatMessageRow, Sender(0, CmdMessage::kServerName), text);
    // Server lines carry sender id 0 and the fixed server name, with no head set. The panel gets
    // the row even without a game screen; the banner needs one.
    panel->AddChatServer(row);
    if (GameScreen* game = TheGameScreen(*this)) AddChatVip(*game, row->message);
}

void Controller::DialogYesNo(Message& msg) {
    InfoDlg::Hide();
    const std::u16string info = msg.ReadUTF();
    const std::u16string yes = msg.ReadUTF();
    const std::u16string no = msg.ReadUTF();
    DisplayManager::instance().StartDialogYesNo(info, yes, no);
}

void Controller::ClientInputDialog(Message& msg) {
    InfoDlg::Hide();
    const std::u16string title = msg.ReadUTF();
    const int count = msg.ReadSByte();
    std::vector<std::shared_ptr<TextField>> fields;
    for (int i = 0; i < count; ++i) {
        const std::u16string name = msg.ReadUTF();
        auto field = std::make_shared<TextField>(name, msg.ReadSByte());
        field->isFocus = false;
        fields.push_back(std::move(field));
    }
    // No field text is ever written to the log: a field may be a password.
    if (fields.empty() || !Overlays::clientInput) return;
    Overlays::clientInput->Show(title, fields);
}

void Controller::PlayerName(Message& msg) {
    const GameScreen* game = TheGameScreen(*this);
    // Without a game screen not even the id is read, and a player who is not on the map keeps the
    // name unread.
    const auto player = game ? game->FindPlayerInMap(msg.ReadInt()) : nullptr;
    if (player) player->name = msg.ReadUTF();
}

void Controller::OpenUrl(Message& msg) {
    const std::string link = Utf8::Encode(msg.ReadUTF());
    if (!IsWebLink(link)) {
        const size_t colon = link.find(':');
        engine::Log::Warning("Controller: a link that is not http or https was dropped (scheme \"" +
                             link.substr(0, std::min<size_t>(colon == std::string::npos ? 0 : colon, 20)) + "\")");
        return;
    }
    LinkConfirm::Get().Ask(link);
}
