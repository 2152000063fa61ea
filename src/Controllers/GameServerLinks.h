#pragma once
// The server manager's links to the game above the network: its session's messages go to a new
// dispatcher, its requests through Service (which reads the game's world), and it switches and
// covers the screens of the given screen manager (none: the screens are left alone).
#include <memory>
#include <string>

#include "Networks/ServerLinks.h"

class ScreenManager;

class GameServerLinks : public ServerLinks {
public:
    explicit GameServerLinks(ScreenManager* screenManager) : screenManager(screenManager) {}

    std::shared_ptr<MessageHandler> MakeDispatcher() override;
    void UseSession(std::shared_ptr<Session> session) override;
    void ReleaseSession(const std::shared_ptr<Session>& session) override;
    void AskForTable(int index) override;
    bool OnServerList() const override;
    bool OnSplash() const override;
    void ShowServerList() override;
    void EndSession() override;
    void ShowWait() override;
    void HideWait() override;
    void ShowMessage(const std::u16string& text) override;
    bool IsLoading() const override;

private:
    ScreenManager* const screenManager;
};
