#include "Screens/ScreenManager.h"

#include <string>

#include "Commons/Utf8.h"
#include "Commands/CmdTeamMember.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/ChatInfo.h"
#include "Displays/InfoMe.h"
#include "Commons/Utils.h"
#include "Engine/Platform.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/Team.h"
#include "Networks/ServerManager.h"
#include "Screens/GameScreen.h"
#include "Screens/LoginScreen.h"
#include "Screens/Panel.h"
#include "Screens/ServerListScreen.h"
#include "Screens/SplashScreen.h"
#include "GraphicCustoms/PictureCache.h"

ScreenManager::ScreenManager() {
    // Any manager installs the same lookup: the widgets ask the one manager there is.
    ScreenView::find = []() -> ScreenView* { return ScreenManager::instance; };
    WorldScreens::find = []() -> WorldScreens* { return ScreenManager::instance; };
    // The world reaches the game screen as its scene, without knowing the screens.
    MapScene::SetFinder([]() -> MapScene* {
        return instance && instance->gameScreen ? instance->gameScreen.get() : nullptr;
    });
    w = engine::Platform::ScreenWidth();
    h = engine::Platform::ScreenHeight();
    for (size_t i = 0; i < imgLoading.size(); ++i)
        imgLoading[i] = PictureCache::Load("MainImages/ScreenManagers/img_loading_" + std::to_string(i));
    imgWait = PictureCache::Load("MainImages/ScreenManagers/img_wait");
    imgMay = PictureCache::Load("MainImages/ScreenManagers/img_may");
    imgMay1 = PictureCache::Load("MainImages/ScreenManagers/img_may1");
    imgBgr = PictureCache::Load("MainImages/ScreenManagers/img_bgr");
    imgLogo = PictureCache::Load("MainImages/ScreenManagers/img_logo");
}

ScreenManager::~ScreenManager() = default;

int ScreenManager::CameraX() const { return gameScreen ? gameScreen->cmx : 0; }

int ScreenManager::CameraY() const { return gameScreen ? gameScreen->cmy : 0; }

bool ScreenManager::IsPaintCombine() const { return gameScreen && gameScreen->isPaintCombine; }

void ScreenManager::StopAutoPlay() {
    if (!gameScreen) return;
    gameScreen->auto_ = 0;
    gameScreen->isAutoPlay = false;
}

void ScreenManager::OpenPanelOnPlayersInMap() { GameScreen::OpenPanelOnPlayersInMap(); }

std::shared_ptr<ChatBubble> ScreenManager::MakeChatBubble() { return std::make_shared<ChatInfo>(); }

void ScreenManager::ClosePanel() {
    if (panel) panel->Close();
}

void ScreenManager::ShowWait() { InfoDlg::ShowWait(); }

void ScreenManager::AddInfo(const std::u16string& info, int type) { InfoMe::addInfo(info, type); }

bool ScreenManager::IsTeamMate(int playerId) const {
    if (!Player::me || !Player::me->team) return false;
    for (const auto& row : Player::me->team->members)
        if (row && row->player && row->player->id == playerId) return true;
    return false;
}

void ScreenManager::Init() {
    w = engine::Platform::ScreenWidth();
    h = engine::Platform::ScreenHeight();
    splashScreen = std::make_shared<SplashScreen>(this);
    currentScreen = splashScreen.get();
    loginScreen = std::make_shared<LoginScreen>(this);
    gameScreen = std::make_shared<GameScreen>(this);
    panel = std::make_shared<Panel>(this);
    // The login screen follows the splash within a few frames: its pictures decode meanwhile,
    // off the main thread, so that its first frame does not wait for them.
    Image::DecodeAhead({imgMay, imgMay1, imgLogo, imgBgr});
    loginScreen->DecodeAhead();
}

ServerListScreen* ScreenManager::GetServerListScreen() {
    if (!serverListScreen) serverListScreen = std::make_shared<ServerListScreen>(this);
    return serverListScreen.get();
}

void ScreenManager::PaintLoading(MyGraphics& g) {
    g.Reset();
    g.DrawImage(imgWait, w / 2, h / 2, MyGraphics::HCENTER | MyGraphics::VCENTER);
    const int64_t now = Utils::CurrentTimeMillis();
    if (now - timeLoading > 25) {
        tickLoading = tickLoading >= static_cast<int>(imgLoading.size()) - 1 ? 0 : tickLoading + 1;
        timeLoading = now;
    }
    g.DrawImage(imgLoading[tickLoading], w / 2, h / 2, MyGraphics::HCENTER | MyGraphics::VCENTER);
}

void ScreenManager::PaintBackground(MyGraphics& g) {
    if (Player::isLoadingMap) return;
    g.Reset();
    g.DrawImageStretched(imgBgr, 0, 0, w, h);
    // The counter wraps at a whole number of both bands' periods (1440 × 8 and 872 × 16), so the
    // picture is unchanged and the counter never overflows; the loops start at the first copy
    // that can show, which is the copy the full walk would have drawn first.
    cmxBgr = (cmxBgr + 10) % 1255680;
    for (int x = -((cmxBgr >> 3) % 1440); x < w; x += 1440)
        if (x > -1440) g.DrawImage(imgMay, x, h, MyGraphics::LEFT | MyGraphics::BOTTOM);
    for (int x = -((cmxBgr >> 4) % 872); x < w; x += 872)
        if (x >= -872) g.DrawImage(imgMay1, x, 0, MyGraphics::LEFT | MyGraphics::TOP);
    if (MyFont::text_white) {
        MyFont::text_white->DrawString(g, Utf8::Decode(ServerManager::LINKWEB()), w - 2, 0, 1);
        MyFont::text_white->DrawString(g, u"version " + Utf8::Decode(ServerManager::VERSION), w - 2, 30,
                                       1);
    }
}
