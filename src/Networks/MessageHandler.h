#pragma once
// Whoever reads the server's messages: the session hands it every message it receives except the
// key reply, on the main thread for the main queue and on the second collector for the data
// tables and icons. The dispatcher above the network implements it.
#include <memory>

class Message;

class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual void OnMessage(const std::shared_ptr<Message>& msg) = 0;
};
