/*
 * Drives everything on screen through static entry points: Update advances the tick, Paint draws a
 * frame, and the pointer, key and wheel calls pass input on. Each looks up the current screen and
 * panel through ScreenManager, which may not exist yet, and asks the overlays whether they are
 * shown. Pointer events share one route, RoutePointer, where the first taker in a fixed order gets
 * the event. Initialize must come first, since it sets the screen size and builds the overlays;
 * LoadData then fills the managers.
 */
#include "Games/GameCanvas.h"

#include <exception>
#include <stdexcept>

#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Commons/Utils.h"
#include "Dialogs/ClientInput.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Displays/InfoMe.h"
#include "Displays/Menu.h"
#include "Effects/EffectManager.h"
#include "Engine/Log.h"
#include "Engine/Platform.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Entites/Player.h"
#include "Frames/FrameManager.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/PictureCache.h"
#include "InputCustoms/GamePad.h"
#include "Items/ItemManager.h"
#include "Models/LevelManager.h"
#include "Models/Map.h"
#include "Sounds/SoundManager.h"
#include "Screens/GameScreen.h"
#include "Screens/MenuBar.h"
#include "Screens/MyScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Skills/SkillManager.h"

// Times of the last admitted press and release in milliseconds. They are kept apart so that the
// release of a quick tap is not refused because of its own press.
int64_t GameCanvas::lastPointerClicked = 0;
int64_t GameCanvas::lastPointerReleased = 0;

namespace {
// The current screen and the panel, when the screen manager exists.
MyScreen* CurrentScreen() { return ScreenManager::instance ? ScreenManager::instance->currentScreen : nullptr; }
Panel* ThePanel() { return ScreenManager::instance ? ScreenManager::instance->panel.get() : nullptr; }
// Dereferenced without a test, so DisplayManager must hold a dialog before painting or input
// starts.
Dialog& TheDialog() { return *DisplayManager::instance().dialog; }

// The game pad, when the game screen is current and has one.
GamePad* CurrentGamePad() {
    if (!ScreenManager::instance) return nullptr;
    auto& game = ScreenManager::instance->gameScreen;
    if (!game || CurrentScreen() != game.get()) return nullptr;
    return game->gamePad.get();
}

// Runs one tick's or one frame's work; whatever it throws costs only that tick or frame.
template <class Work>
void Dropping(const char* where, Work&& work) {
    // A throw leaves the rest of that work undone: when the menu fails in Update, the current
    // screen misses that tick too, and the next tick starts afresh.
    try {
        work();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(where) + ": " + e.what());
    } catch (...) {
        engine::Log::Warning(std::string(where) + ": a failure that is no exception");
    }
}
}  // namespace

void GameCanvas::Initialize() {
    // A second call changes nothing, so the overlays and the listener pointer stay the same
    // objects.
    if (instance) return;
    w = engine::Platform::ScreenWidth();
    h = engine::Platform::ScreenHeight();
    // Sets `instance`, which the next line hands on as the listener of the OK command; the other
    // order would store null.
    SingleInstance::Create();
    okListener = instance;
    menu = std::make_shared<Menu>();
    menuBar = std::make_shared<MenuBar>();
    clientInput = std::make_shared<ClientInput>();
    // The pieces are named by their index, from 0 up. A picture that fails to load leaves a null
    // entry and the loop goes on.
    for (size_t i = 0; i < imgPopups.size(); ++i)
        imgPopups[i] = LoadImage("MainImages/GameCanvas/Popups/" + std::to_string(i));
    InfoDlg::Reset(w);
}

void GameCanvas::ResetForTests() {
    PictureCache::ResetForTests();
    SingleInstance::ResetForTests();
    menu.reset();
    menuBar.reset();
    clientInput.reset();
    // Points at the canvas object dropped above, so it must not outlive it.
    okListener = nullptr;
    imgPopups = {};
    gameTick = 0;
    // Back to zero so that the first press of the next test is not refused by the 50 ms rule.
    lastPointerClicked = lastPointerReleased = 0;
    PointerClickX = PointerClickY = PointerReleaseX = PointerReleaseY = 0;
}

// Nothing is caught here: a loader that throws keeps those after it from running, and the
// exception is logged by Main::Init under its step "data".
void GameCanvas::LoadData() {
    SkillManager::instance().Init();
    MonsterManager::instance().Init();
    NpcManager::instance().Init();
    ItemManager::instance().Init();
    EffectManager::instance().LoadEffect();
    FrameManager::instance().Init();
    GraphicManager::instance().Init();
    SoundManager::Init();
    LevelManager::instance().LoadLevel();
    Map::Init();
}

void GameCanvas::Update() {
    ++gameTick;
    // The counter runs from 0 to 10000 and then starts again at 0, so code that compares ticks
    // must allow for the jump back.
    if (gameTick > 10000) gameTick = 0;
    Dropping("update", [] {
        if (MyScreen* screen = CurrentScreen()) {
            if (TheDialog().isShow) TheDialog().Update();
            // Every shown overlay gets its tick here, whereas Paint draws at most one of these
            // four. The screen comes last and is updated under open overlays as well.
            if (menu && menu->isShow) menu->Update();
            if (menuBar && menuBar->isShow) menuBar->Update();
            if (clientInput && clientInput->isShow) clientInput->Update();
            if (Panel* panel = ThePanel(); panel && panel->isShow) panel->Update();
            // The panel's repeated jobs go on while it is closed.
            if (Panel* panel = ThePanel()) panel->UpdateJobs();
            screen->Update();
        }
    });
    // Outside the guarded block, so the wait box keeps its time even when there is no screen or
    // the work above threw.
    InfoDlg::Update();
}

void GameCanvas::ResetTrans(MyGraphics& g) {
    // Moves by the opposite of the current offset: at (30, -12) it translates by (-30, 12), back
    // to the origin. The clip is then the full screen again, whatever the last painter left.
    g.Translate(-g.translateX, -g.translateY);
    g.SetClip(0, 0, w, h);
}

void GameCanvas::Paint(MyGraphics& g) {
    Dropping("paint", [&g] {
        // Later drawing covers earlier, so the order here is the stacking order: screen, panel,
        // wait box, one overlay, message line and finally the loading cover.
        if (MyScreen* screen = CurrentScreen()) screen->Paint(g);
        ResetTrans(g);
        if (Panel* panel = ThePanel(); panel && panel->isShow) panel->Paint(g);
        ResetTrans(g);
        InfoDlg::Paint(g);
        if (TheDialog().isShow) {
            TheDialog().Paint(g);
        } else if (menu && menu->isShow) {
            menu->Paint(g);
        } else if (menuBar && menuBar->isShow) {
            menuBar->Paint(g);
        } else if (clientInput && clientInput->isShow) {
            clientInput->Paint(g);
        }
        InfoMe::Paint(g);
        // Drawn last because it fills the whole screen, hiding whatever was painted before it.
        if (Player::isLoadingMap || Player::isLogin) PaintChangeMap(g);
        ResetTrans(g);
    });
}

namespace {
// The game screen's pad, current screen or not: a drag it started ends with any release.
GamePad* AnyGamePad() {
    if (!ScreenManager::instance || !ScreenManager::instance->gameScreen) return nullptr;
    return ScreenManager::instance->gameScreen->gamePad.get();
}

// Admits a press or a release at most once in 50 ms and remembers where it happened.
bool Debounced(int64_t& last, int& keptX, int& keptY, int x, int y) {
    const int64_t now = Utils::CurrentTimeMillis();
    // Measured from the last admitted event, as a refused one does not move `last`: after one at
    // 1000, another at 1040 is refused and one at 1050 passes. The kept point also stays that of
    // the admitted event.
    if (now - last < 50) return false;
    last = now;
    keptX = x;
    keptY = y;
    return true;
}

// The one route of every pointer event: a shown dialog takes it whole; while the wait box locks
// input nothing else gets it; then `admit` (the debounce); then the first shown overlay (input
// dialog, menu, menu bar, panel); else the game pad, after `placePad`, and the current screen.
// `deliver` hands the event to whichever of them gets it.
template <class Admit, class PlacePad, class Deliver>
void RoutePointer(Admit&& admit, PlacePad&& placePad, Deliver&& deliver) {
    // The dialog is served before the lock and before `admit`, so its events leave no time or
    // point behind.
    if (TheDialog().isShow) return deliver(TheDialog());
    // The lock is tested first; a press refused by it therefore does not use up the 50 ms window.
    if (InfoDlg::IsLock() || !admit()) return;
    if (GameCanvas::clientInput && GameCanvas::clientInput->isShow) return deliver(*GameCanvas::clientInput);
    if (GameCanvas::menu && GameCanvas::menu->isShow) return deliver(*GameCanvas::menu);
    if (GameCanvas::menuBar && GameCanvas::menuBar->isShow) return deliver(*GameCanvas::menuBar);
    if (Panel* panel = ThePanel(); panel && panel->isShow) return deliver(*panel);
    MyScreen* screen = CurrentScreen();
    if (!screen) return;
    // Pad and screen both get the event. The pad is placed first so that its handler already works
    // with the new position.
    if (GamePad* pad = CurrentGamePad()) {
        placePad(*pad);
        deliver(*pad);
    }
    deliver(*screen);
}
}  // namespace

void GameCanvas::PointerClicked(int x, int y) {
    RoutePointer([&] { return Debounced(lastPointerClicked, PointerClickX, PointerClickY, x, y); },
                 [&](GamePad& pad) {
                     // A press in the lower left area brings the pad under the finger. With a pad
                     // of 200 by 200 and h = 1080, that is x below 400 and y above 705; elsewhere
                     // the pad stays where it is.
                     if (x < pad.width / 2 + 300 && y > h - pad.height / 2 - 275) {
                         pad.x = x;
                         pad.y = y;
                     }
                 },
                 [&](auto& target) { target.PointerClicked(x, y); });
}

void GameCanvas::PointerReleased(int x, int y) {
    // A lifted finger always stops the walk, whoever takes the release.
    if (GamePad* pad = AnyGamePad(); pad && pad->isPointerClicked) {
        // Done ahead of the routing, so neither an overlay, the lock nor the debounce can hold it
        // back. The routing below may then reach the same pad, so its GoHome and PointerReleased
        // must bear a second call.
        pad->GoHome();
        pad->PointerReleased(x, y);
    }
    RoutePointer([&] { return Debounced(lastPointerReleased, PointerReleaseX, PointerReleaseY, x, y); },
                 [](GamePad& pad) { pad.GoHome(); },
                 [&](auto& target) { target.PointerReleased(x, y); });
}

void GameCanvas::PointerMove(int x, int y) {
    // Moves are neither debounced nor recorded, since a drag needs each of them, and the pad is
    // not placed anew.
    RoutePointer([] { return true; }, [](GamePad&) {}, [&](auto& target) { target.PointerMove(x, y); });
}

void GameCanvas::KeyPress(int keyCode) {
    // Tested before the dialog, unlike in RoutePointer: while input is locked, even a shown dialog
    // gets no keys.
    if (InfoDlg::IsLock()) return;
    if (TheDialog().isShow) return TheDialog().KeyPress(keyCode);
    if (clientInput && clientInput->isShow) return clientInput->KeyPress(keyCode);
    if (menu && menu->isShow) return menu->KeyPress(keyCode);
    if (Panel* panel = ThePanel(); panel && panel->isShow) return panel->KeyPress(keyCode);
    if (MyScreen* screen = CurrentScreen()) screen->KeyPress(keyCode);
}

void GameCanvas::PointerScroll(int a) {
    if (InfoDlg::IsLock()) return;
    // Only an open panel takes the wheel; otherwise the amount is dropped.
    if (Panel* panel = ThePanel(); panel && panel->isShow) panel->PointerScroll(a);
}

void GameCanvas::Perform(int idAction, const ActionObject&) {
    switch (idAction) {
        // The one action the canvas answers itself, closing the dialog; other ids are ignored.
        case 1:
            TheDialog().Close();
            break;
        default:
            break;
    }
}

std::string GameCanvas::cutPng(std::string path) { return PictureCache::CutPng(std::move(path)); }

std::shared_ptr<Image> GameCanvas::LoadImage(const std::string& path) { return PictureCache::Load(path); }

void GameCanvas::PaintChangeMap(MyGraphics& g) {
    // Clears what the earlier painters left in the graphics state, so that the fill really covers
    // the screen from its corner.
    g.Reset();
    g.SetColor(0);
    g.FillRect(0, 0, w, h);
    ScreenManager::Instance().PaintLoading(g);
}

bool GameCanvas::IsPaint(int x, int y) {
    const MapScene* scene = MapScene::Current();
    return scene && scene->IsPaint(x, y);
}
