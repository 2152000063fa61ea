#include "Games/GameReset.h"

#include "Commands/CmdMenu.h"
#include "Commands/Command.h"
#include "Commons/SingleInstance.h"
#include "Controllers/Controller.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/ChatInfo.h"
#include "Displays/InfoMe.h"
#include "Effects/EffectTime.h"
#include "Entites/BigMonster.h"
#include "Entites/ItemMap.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "Games/GameCanvas.h"
#include "Games/Main.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/TextCache.h"
#include "InputCustoms/CheckBox.h"
#include "InputCustoms/TextField.h"
#include "Models/BackgroudEffect.h"
#include "Models/FlyText.h"
#include "Models/Map.h"
#include "Models/TabPanel.h"
#include "Models/TextGlobal.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Services/Service.h"
#include "Sounds/SoundMn.h"

namespace GameReset {

void EndSession() {
    if (Service::session) Service::session->Close();
    if (ServerManager::instance) ServerManager::instance->ForgetReplies();
    Controller::isStopReadMessage = false;
    Player::isLoadingMap = false;
    Player::isLogin = false;
    Player::isChangingMap = false;
    Player::isLockKey = false;
    TabPanel::ResetNames();
}

void ResetForTests() {
    EndSession();
    // The session's threads end before anything they reach goes.
    ServerManager::ResetForTests();
    Service::Reset();
    SingleInstances::ResetAllForTests();
    GameCanvas::ResetForTests();
    Main::myGraphic.reset();
    Main::main = nullptr;
    InfoDlg::Reset(0);
    Player::ResetStatics();
    GameScreen::ResetStatics();
    Panel::ResetForTests();
    Controller::ResetForTests();
    Map::ResetForTests();
    Npc::ResetForTests();
    ItemMap::ResetForTests();
    Spaceship::ResetForTests();
    BigMonster::ResetForTests();
    FlyText::ResetForTests();
    BackgroudEffect::ResetForTests();
    EffectTime::ResetForTests();
    TextGlobal::ResetForTests();
    InfoMe::ResetForTests();
    ChatInfo::ResetForTests();
    Command::ResetForTests();
    CmdMenu::ResetForTests();
    TextField::ResetForTests();
    CheckBox::ResetForTests();
    SoundMn::Reset();
    TextCache::Clear();
    MyFont::ResetForTests();
    MyGraphics::ResetForTests();
}

}  // namespace GameReset
