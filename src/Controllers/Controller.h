#pragma once
// The server message dispatcher: every received message except the key reply comes here.
#include <atomic>
#include <memory>

class Message;
class ScreenManager;

class Controller {
public:
    explicit Controller(ScreenManager* sm);
    virtual ~Controller();

    // Handles one message; catches and logs every failure of its handler.
    virtual void OnMessage(const std::shared_ptr<Message>& msg);

    // While set, the session holds back the main queue (data-table and icon messages go on).
    static std::atomic<bool> isStopReadMessage;

    ScreenManager* screenManager;
};
