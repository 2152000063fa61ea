#pragma once
// The frame started (screens, server manager with its dispatcher and an unconnected session) for
// feeding the dispatcher messages directly and reading what they changed.
#include <memory>
#include <string>
#include <vector>

#include "Commons/MessageName.h"
#include "Controllers/Controller.h"
#include "FrameFixture.h"
#include "Games/Main.h"
#include "GraphicCustoms/GraphicManager.h"
#include "IOs/MyWriter.h"
#include "Networks/Message.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Screens/LoginScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Screens/SplashScreen.h"

class ControllerFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        for (int i = 0; i < 10; ++i) main.OnFixedTick();
        ASSERT_NE(ServerManager::instance, nullptr);
    }


    static Controller& TheController() { return static_cast<Controller&>(*ServerManager::instance->controller); }
    static Session& TheSession() { return *ServerManager::instance->session; }

    static Panel& ThePanel() { return *ScreenManager::instance->panel; }

    // Dispatches the payload and returns the bytes the handler left unread.
    static int Handle(int command, const std::vector<int8_t>& payload) {
        auto msg = std::make_shared<Message>(static_cast<int8_t>(command), payload);
        TheController().OnMessage(msg);
        return msg->dis ? msg->dis->Available() : 0;
    }

    static std::shared_ptr<Message> MessageOf(int command, std::vector<int8_t> payload) {
        return std::make_shared<Message>(static_cast<int8_t>(command), std::move(payload));
    }
    static void Dispatch(int command, std::vector<int8_t> payload = {}) {
        TheController().OnMessage(MessageOf(command, std::move(payload)));
    }

    // Requests queued for the server, as (command, payload).
    static std::vector<std::pair<int, std::vector<int8_t>>> Sent() {
        std::vector<std::pair<int, std::vector<int8_t>>> sent;
        for (const auto& m : TheSession().PendingSends()) sent.emplace_back(m->id, m->GetData());
        return sent;
    }

    // The log lines that the call writes.
    template <class F>
    static std::vector<std::string> LogLines(F call) {
        testing::internal::CaptureStderr();
        call();
        const std::string text = testing::internal::GetCapturedStderr();
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            if (end > start) lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    Main main;
};
