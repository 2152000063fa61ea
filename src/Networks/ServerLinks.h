#pragma once
// What the server manager needs of the floors above the network: the dispatcher its session hands
// messages to, where the requests go, the screens it switches between and the boxes it shows. The
// game fills it when the manager is built; main thread only, except AskForTable (any thread).
#include <memory>
#include <string>

class MessageHandler;
class Session;

class ServerLinks {
public:
    virtual ~ServerLinks() = default;
    // The dispatcher of the session's messages; asked once, when the manager is built.
    virtual std::shared_ptr<MessageHandler> MakeDispatcher() = 0;
    // The requests go to this session from now on (before any of its threads runs).
    virtual void UseSession(std::shared_ptr<Session> session) = 0;
    // After the session's threads have ended: the requests go nowhere if they still went to it.
    virtual void ReleaseSession(const std::shared_ptr<Session>& session) = 0;
    // Asks the server for the version list (-1) or a data table by its index.
    virtual void AskForTable(int index) = 0;
    // Whether the server list, or the splash screen, is the current screen.
    virtual bool OnServerList() const = 0;
    virtual bool OnSplash() const = 0;
    // Makes the server list the current screen.
    virtual void ShowServerList() = 0;
    // Ends the session and puts back what lived for it.
    virtual void EndSession() = 0;
    virtual void ShowWait() = 0;
    virtual void HideWait() = 0;
    // The OK message with this text.
    virtual void ShowMessage(const std::u16string& text) = 0;
    // Whether the loading cover is up: the answer to a login or a registration has not come.
    virtual bool IsLoading() const = 0;
};
