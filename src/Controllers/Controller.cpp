#include "Controllers/Controller.h"

#include <exception>
#include <string>

#include "Engine/Log.h"
#include "Networks/Message.h"

std::atomic<bool> Controller::isStopReadMessage{false};

Controller::Controller(ScreenManager* sm) : screenManager(sm) {}

Controller::~Controller() = default;

void Controller::OnMessage(const std::shared_ptr<Message>& msg) {
    try {
        if (!msg) return;
        // The command handlers come with the message-handling work.
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Controller: message ") + std::to_string(msg->id) + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error("Controller: message " + std::to_string(msg->id) + " failed");
    }
}
