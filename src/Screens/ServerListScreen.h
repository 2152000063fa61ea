#pragma once
// The list of game servers: one button per server of the server manager's list, in rows of
// three, rebuilt on every showing. Picking one stores the choice and connects to it; picking
// the server already connected returns to the login screen.
#include <memory>
#include <vector>

#include "Commands/IActionListener.h"
#include "Screens/MyScreen.h"

class Command;

class ServerListScreen : public MyScreen, public IActionListener {
public:
    static constexpr int ACTION_SELECT = 1;
    static constexpr int COLUMNS = 3;
    static constexpr int COLUMN_GAP = 20;
    static constexpr int ROW_GAP = 10;
    static constexpr const char* INDEX_RECORD = "index_server";

    explicit ServerListScreen(ScreenManager* screenManager);
    ~ServerListScreen() override;

    // Rebuilds the buttons from the server list and lays them out.
    void Init();
    // Init, becomes current, then starts the background music.
    void SwitchToMe() override;
    void Update() override {}
    void Paint(MyGraphics& g) override;
    void KeyPress(int) override {}
    // The point goes to the buttons in order; the first that takes it ends the walk.
    void PointerClicked(int x, int y) override;
    void PointerReleased(int x, int y) override;
    void PointerMove(int x, int y) override;
    void Perform(int idAction, const ActionObject& p) override;

    std::vector<std::shared_ptr<Command>> servers;
};
