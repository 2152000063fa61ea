// The own character's family: INFO_ME and its sub-commands.
#include <exception>
#include <string>

#include "Controllers/Controller.h"
#include "Engine/Log.h"
#include "Networks/Message.h"

void Controller::MessageInfoPlayer(Message& msg) {
    int sub = 0;
    try {
        sub = msg.ReadSByte();
        if (InfoMeUpdate(sub, msg)) return;
        engine::Log::Info("Controller: INFO_ME sub-command " + std::to_string(sub) + " is not handled");
    } catch (const std::exception& e) {
        engine::Log::Error("Controller: INFO_ME sub-command " + std::to_string(sub) + " failed: " + e.what());
    }
}
