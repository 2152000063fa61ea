#pragma once
// Owner of the screens, the panel and the pictures shared by the screens before the game; it
// answers what the widgets (`ScreenView`) and the world (`WorldScreens`) ask of the screens.
#include <array>
#include <cstdint>
#include <memory>

#include "Commands/ScreenView.h"
#include "Commons/SingleInstance.h"
#include "Entites/WorldScreens.h"

class MyGraphics;
class MyScreen;
class Image;
class SplashScreen;
class LoginScreen;
class GameScreen;
class ServerListScreen;
class RegisterScreen;
class CreatePlayerScreen;
class Panel;

class ScreenManager : public SingleInstance<ScreenManager>, public ScreenView, public WorldScreens {
public:
    ScreenManager();
    ~ScreenManager() override;

    // The one manager, made on first use (inside Main.Init, after the engine is up); null before.
    static inline ScreenManager* instance = nullptr;
    static ScreenManager& Instance() { return SingleInstance::instance(); }

    void Init();
    void PaintLoading(MyGraphics& g) override;
    // What the widgets ask of the screens, answered from the game screen and the panel.
    int CameraX() const override;
    int CameraY() const override;
    bool IsPaintCombine() const override;
    void StopAutoPlay() override;
    void OpenPanelOnPlayersInMap() override;
    int ScreenWidth() const override { return w; }
    // What the world asks of the screens: bubbles, the panel, the wait box, notices, the team.
    std::shared_ptr<ChatBubble> MakeChatBubble() override;
    void ClosePanel() override;
    void ShowWait() override;
    void AddInfo(const std::u16string& info, int type) override;
    bool IsTeamMate(int playerId) const override;
    void PaintBackground(MyGraphics& g);
    // The server-list screen, made on first use.
    ServerListScreen* GetServerListScreen();

    MyScreen* currentScreen = nullptr;
    std::shared_ptr<SplashScreen> splashScreen;
    // Made when first shown (registration by the login screen, character creation by its
    // message), then kept for the whole run.
    std::shared_ptr<CreatePlayerScreen> createPlayerScreen;
    std::shared_ptr<RegisterScreen> registerScreen;
    std::shared_ptr<LoginScreen> loginScreen;
    std::shared_ptr<ServerListScreen> serverListScreen;
    std::shared_ptr<GameScreen> gameScreen;
    std::shared_ptr<Panel> panel;
    int w = 0;
    int h = 0;
    std::shared_ptr<Image> imgWait;
    std::array<std::shared_ptr<Image>, 8> imgLoading;
    int tickLoading = 0;
    int64_t timeLoading = 0;
    int cmxBgr = 0;
    std::shared_ptr<Image> imgMay;
    std::shared_ptr<Image> imgMay1;
    std::shared_ptr<Image> imgBgr;
    std::shared_ptr<Image> imgLogo;

private:
};
