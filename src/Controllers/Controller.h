#pragma once
// The server message dispatcher: every received message except the key reply comes here and goes
// to the handler its command number names in the command table (Controller.cpp). Handlers of one
// family live in a file of their own (ControllerTables.cpp: version, data tables and icons).
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

class Message;
class ScreenManager;

class Controller {
public:
    using Handler = void (Controller::*)(Message&);
    // One entry of the command table.
    struct Route {
        int command;
        const char* name;
        Handler handler;
    };

    explicit Controller(ScreenManager* sm);
    virtual ~Controller();

    // Runs the handler of the message's command. Every failure of the handler is caught and
    // logged with the command number; a number with no entry (requests only the client sends,
    // numbers the server never uses) is logged and changes nothing. Called on the main thread,
    // and on the session's second collector for the data-table and icon messages.
    virtual void OnMessage(const std::shared_ptr<Message>& msg);

    // The command table, in command order, and the entry of one command (null when none).
    static std::span<const Route> Routes();
    static const Route* FindRoute(int command);

    // Server version: the update prompt, or the data-version request and the login screen.
    void VersionSource(Message& msg);
    // A data table (0 to 10) or the version list (-1).
    void UpdateData(Message& msg);
    // An icon's picture bytes.
    void Icon(Message& msg);
    // Shop, trade and clan family (ControllerShopClan.cpp): the shop's pages, the trade's steps,
    // the own clan and other players' clans, the stranger-blocking state and two countdowns.
    void Shop(Message& msg);
    void Trade(Message& msg);
    void ClanUpdate(Message& msg);
    void ClanJoin(Message& msg);
    void LockAction(Message& msg);
    void UpdateInt(Message& msg);
    void UpdateLong(Message& msg);
    // Character-details family (ControllerView.cpp): another player's sheet with that player's
    // disciple and pet, which opens the panel on them; the own disciple's and pet's sub-commands.
    // A sub-command for a disciple or pet that does not exist fails the message.
    void ViewPlayer(Message& msg);
    void Disciple(Message& msg);
    void Pet(Message& msg);
    // The entry of a handler still to come: logs once per command that it is not handled yet.
    void NotHandledYet(Message& msg);

    // Dotted version texts compared segment by segment as whole numbers, a missing segment
    // counting as 0: negative when a is older than b, 0 when equal, positive when newer; nothing
    // when either is not digits separated by single dots.
    static std::optional<int> CompareVersions(std::u16string_view a, std::u16string_view b);

    // Character creation starts (ControllerCreatePlayer.cpp): the creation screen, made once.
    void StartCreatePlayerScreen(Message& msg);
    // Own-character family (ControllerMe.cpp): INFO_ME's sub-commands under their own guard,
    // which logs a failure's full text and ends only that sub-command.
    void MessageInfoPlayer(Message& msg);
    // The partial updates, sub-commands 1 to 57 (ControllerMeUpdates.cpp): false for any other
    // sub-command, which reads nothing; a failure is thrown on.
    bool InfoMeUpdate(int sub, Message& msg);
    // The name of a partial update (logs, tests), null outside 1 to 57.
    static const char* InfoMeUpdateName(int sub);

    // Forgets which commands have said that they are not handled yet (tests).
    static void ResetForTests();

    // While set, the session holds back the main queue (data-table and icon messages go on).
    static std::atomic<bool> isStopReadMessage;

    ScreenManager* screenManager;
};
