#pragma once
// The canvas's overlays that the screens and the handlers below the canvas open: the menu, the
// menu bar, the one-line input dialog, the OK message and the wait box, and the game screen's
// backdrop. The canvas (`GameCanvas`, which derives from this) makes them at start-up, answers
// the OK button, and updates, paints and routes input to them.
#include <memory>
#include <string>

#include "GraphicCustoms/Canvas.h"

class ClientInput;
class Command;
class IActionListener;
class Menu;
class MenuBar;
class MyGraphics;

class Overlays : public Canvas {
public:
    static inline std::shared_ptr<Menu> menu;
    static inline std::shared_ptr<MenuBar> menuBar;
    static inline std::shared_ptr<ClientInput> clientInput;
    // Answers the OK message's button (action 1 closes it); the canvas, once made.
    static inline IActionListener* okListener = nullptr;

    // The modal dialog with the text and one OK button that closes it, or the given button.
    static void StartDialogOk(const std::u16string& info);
    static void StartDialogOk(const std::u16string& info, std::shared_ptr<Command> command);
    // Shows the wait box: the map's loading cover, until the server's answer lifts it.
    static void startWaitDlg();
    // The game screen's backdrop, while no map is loading.
    static void PaintBGGameScr(MyGraphics& g);
};
