#pragma once
// The game screen on its own: the world objects' fixture (recording backend, fonts, screens, own
// character), the dispatcher, the test world's templates, and a session marked connected that
// only captures the requests it is given. Messages go through the dispatcher as the session hands
// them over.
#include <memory>
#include <vector>

#include "Commands/CmdAuto.h"
#include "Commands/CmdBean.h"
#include "Commands/CmdChangeFocus.h"
#include "Commands/CmdSkill.h"
#include "Commands/Command.h"
#include "Controllers/Controller.h"
#include "Controllers/GameServiceWorld.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Displays/InfoMe.h"
#include "Effects/EffectManager.h"
#include "Engine/Clock.h"
#include "Entites/MonsterManager.h"
#include "Networks/Message.h"
#include "Networks/Session.h"
#include "Services/Service.h"
#include "Skills/SkillManager.h"
#include "WireBuilder.h"
#include "WorldMessages.h"
#include "WorldObjectFixture.h"

class GameScreenFixture : public WorldObjectFixture {
protected:
    void SetUp() override {
        WorldObjectFixture::SetUp();
        ResetGame();
        InfoDlg::Reset(GameCanvas::w);
        session = std::make_shared<Session>(nullptr);
        session->isConnected = true;
        Service::session = session;
        Service::world = std::make_shared<GameServiceWorld>();
        world::FillTemplates();
        controller = std::make_unique<Controller>(&ScreenManager::Instance());
        GameCanvas::gameTick = 1;
    }
    void TearDown() override {
        Service::session.reset();
        session.reset();
        controller.reset();
        ResetGame();
        Player::ResetStatics();
        WorldObjectFixture::TearDown();
    }

    static void ResetGame() {
        Controller::isStopReadMessage = false;
        MonsterManager::ResetForTests();
        EffectManager::ResetForTests();
        InfoMe::ResetForTests();
        GameCanvas::PointerClickX = GameCanvas::PointerClickY = 0;
        GameCanvas::PointerReleaseX = GameCanvas::PointerReleaseY = 0;
    }

    // Hands one received message to the dispatcher.
    void Dispatch(int8_t command, const std::vector<int8_t>& payload) {
        controller->OnMessage(std::make_shared<Message>(command, payload));
    }
    // The own character's full information, then the map: the road of a login into the world.
    void EnterWorld(const world::CharacterData& me = world::TestCharacter(),
                    const world::MapData& map = world::TestMap()) {
        Dispatch(-109, world::OwnFullInfo(me));
        Dispatch(-121, world::MapInfo(map));
    }

    // The requests queued so far, as received messages that can be read back.
    std::vector<Message> Sent() const {
        std::vector<Message> out;
        for (const auto& message : session->PendingSends()) out.emplace_back(message->id, message->GetData());
        return out;
    }
    std::vector<int> SentCommands() const {
        std::vector<int> out;
        for (const auto& message : session->PendingSends()) out.push_back(message->id);
        return out;
    }

    // A tap as the canvas records it: press and release points set, then routed to the screen.
    void Tap(int x, int y) {
        GameCanvas::PointerClickX = GameCanvas::PointerReleaseX = x;
        GameCanvas::PointerClickY = GameCanvas::PointerReleaseY = y;
        screen().PointerClicked(x, y);
        screen().PointerReleased(x, y);
    }

    bool DialogShown() const {
        const auto& dialog = DisplayManager::instance().dialog;
        return dialog && dialog->isShow;
    }

    std::shared_ptr<Session> session;
    std::unique_ptr<Controller> controller;
};
