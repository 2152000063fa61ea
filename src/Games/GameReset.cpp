/*
 * Puts the whole game back to its starting state so that one test cannot see what another left.
 * The session is ended first and its threads with it, then the shared objects go, and after them
 * the static state of the single classes. A class that gains static state needs its own reset call
 * here, or its values carry over into the next test.
 */
#include "Games/GameReset.h"

#include "Commands/CmdMenu.h"
#include "Commands/Command.h"
#include "Commons/GameQuit.h"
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
#include "Models/TextGlobal.h"
#include "Networks/ServerManager.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/SessionReset.h"
#include "Services/Service.h"
#include "Sounds/SoundMn.h"

namespace GameReset {

void ResetForTests() {
    SessionReset::EndSession();
    // The session's threads end before anything they reach goes.
    ServerManager::ResetForTests();
    Service::Reset();
    SingleInstances::ResetAllForTests();
    GameCanvas::ResetForTests();
    Main::myGraphic.reset();
    Main::main = nullptr;
    // Main::Init installs a handler that captures its Main object; an empty one replaces it, so a
    // later quit cannot call into an object that is gone.
    GameQuit::Install({});
    // Width 0 holds only until GameCanvas::Initialize resets the box with the real screen width.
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
