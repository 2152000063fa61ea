#pragma once
// The frame between the entry object and everything on screen: the game tick, the paint order
// of screens and overlays, the routing of pointer, key and wheel input, the canvas's own
// dialogs and the image loader.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Commands/IActionListener.h"
#include "Commands/IChatable.h"
#include "Commons/SingleInstance.h"
#include "Displays/Overlays.h"

class ClientInput;
class Command;
class Image;
class Menu;
class MenuBar;
class MyGraphics;

// Its size, tick, pointer points and pop-up frame are `Canvas`'s, its menu, menu bar, input dialog,
// OK message and wait box `Overlays`': the floors below reach them there.
class GameCanvas : public Overlays, public SingleInstance<GameCanvas>, public IActionListener, public IChatable {
public:
    // The canvas object, made by Initialize; null before.
    static inline GameCanvas* instance = nullptr;
    static int64_t lastPointerClicked;
    static int64_t lastPointerReleased;

    // Class initialisation: screen size, the canvas object, the overlays, the pop-up pieces.
    static void Initialize();
    static void ResetForTests();

    static void Update();
    static void Paint(MyGraphics& g);
    static void PointerClicked(int x, int y);
    static void PointerReleased(int x, int y);
    static void PointerMove(int x, int y);
    static void KeyPress(int keyCode);
    static void PointerScroll(int a);
    // Start-up: the cached data tables and settings, in their order (the server choice is read by
    // Main.Init's step that builds the server manager).
    static void LoadData();
    // The packaged image at path, every ".png" removed; null (and a log line) on any failure.
    static std::shared_ptr<Image> LoadImage(const std::string& path);
    static std::string cutPng(std::string path);
    static void PaintChangeMap(MyGraphics& g);
    // The game screen's IsPaint; false with no game screen.
    static bool IsPaint(int x, int y);
    static void ResetTrans(MyGraphics& g);

    void Perform(int idAction, const ActionObject& p) override;
    void OnChatFromMe(const std::u16string&) override {}
    void OnChatFromMe(const std::u16string&, const std::vector<std::shared_ptr<TextField>>&) override {}
};
