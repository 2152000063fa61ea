#pragma once
// A fixture for tests of the widgets: the frame's fixture (private data folder, set clock), a
// recording backend made current, the ready fonts, a 1336 × 768 PC screen, every widget's
// shared pictures dropped, and a session that only captures the requests it is given.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Commands/CmdMenu.h"
#include "Commands/Command.h"
#include "Commands/IActionListener.h"
#include "Controllers/GameServiceWorld.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/ChatInfo.h"
#include "Displays/InfoMe.h"
#include "Engine/Clock.h"
#include "Engine/RecordingRenderer.h"
#include "Engine/TextEditor.h"
#include "FrameFixture.h"
#include "Games/GameCanvas.h"
#include "Games/Main.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "InputCustoms/CheckBox.h"
#include "InputCustoms/TextField.h"
#include "Models/TextGlobal.h"
#include "Networks/Message.h"
#include "Networks/Session.h"
#include "Services/Service.h"

class WidgetFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::Renderer::SetCurrent(&backend);
        MyFont::Init();
        GameCanvas::w = 1336;
        GameCanvas::h = 768;
        Main::isPC = true;
        InfoDlg::Reset(GameCanvas::w);
        session = std::make_shared<Session>(nullptr);
        Service::session = session;
        Service::world = std::make_shared<GameServiceWorld>();
    }
    void TearDown() override {
        Service::session.reset();
        Service::world.reset();
        session.reset();
        engine::TextEditor::SetBackend(nullptr);
        engine::Renderer::SetCurrent(nullptr);
        Main::isPC = true;
        FrameFixture::TearDown();
    }

    // A blank w × h picture.
    static std::shared_ptr<Image> Picture(int w, int h) { return Image::createImage(w, h); }

    // The requests handed to the session so far, as received messages that can be read back.
    std::vector<Message> Sent() const {
        std::vector<Message> out;
        for (const auto& message : session->PendingSends()) out.emplace_back(message->id, message->GetData());
        return out;
    }

    // Presses and releases as the canvas records them before routing.
    static void Press(int x, int y) {
        GameCanvas::PointerClickX = x;
        GameCanvas::PointerClickY = y;
    }
    static void Release(int x, int y) {
        GameCanvas::PointerReleaseX = x;
        GameCanvas::PointerReleaseY = y;
    }

    engine::RecordingRenderer backend{1336, 768};
    MyGraphics g;
    std::shared_ptr<Session> session;
};

// Records every action it receives.
class FakeListener : public IActionListener {
public:
    struct Call {
        int actionId;
        ActionObject p;
    };
    void Perform(int actionId, const ActionObject& p) override { calls.push_back({actionId, p}); }
    std::vector<Call> calls;
};
