#pragma once
// The frame between the entry object and everything on screen: the game tick, the paint order
// of screens and overlays, the routing of pointer, key and wheel input, the canvas's own
// dialogs, the image loader and the level table with its record "level".
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Commands/IActionListener.h"
#include "Commands/IChatable.h"
#include "Commons/SingleInstance.h"
#include "Displays/Overlays.h"
#include "Models/Level.h"

class ClientInput;
class Command;
class Image;
class Menu;
class MenuBar;
class MyGraphics;
class MyReader;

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
    // The level table, cached in the record "level" and guarded by a lock of its own. A record
    // that is missing or damaged leaves it empty with version -1.
    static void LoadLevel();
    static void SaveLevel();
    // A level table sent by the server, from its version byte: read whole, then installed and
    // saved; a body that fails throws and leaves the old table and version.
    static void ReplaceLevels(MyReader& body);
    // A whole table installed with its version and saved; a repeated id throws and changes nothing.
    static void SetLevels(int version, const std::vector<Level>& levels);
    // Under the lock: the version (-1: no valid table) and a copy of the levels in table order.
    static int VersionLevel();
    static std::vector<Level> Levels();
    // The packaged image at path, every ".png" removed; null (and a log line) on any failure.
    static std::shared_ptr<Image> LoadImage(const std::string& path);
    static std::string cutPng(std::string path);
    static void PaintChangeMap(MyGraphics& g);
    // The game screen's IsPaint; false with no game screen.
    static bool IsPaint(int x, int y);
    static void ResetTrans(MyGraphics& g);
    // The level with that id, or nothing.
    static std::optional<Level> FindLevel(int id);

    void Perform(int idAction, const std::any& p) override;
    void OnChatFromMe(const std::u16string&) override {}
    void OnChatFromMe(const std::u16string&, const std::vector<std::shared_ptr<TextField>>&) override {}
};
