#pragma once
// Character creation: the player picks one of three heroes and types a name. A preview of the
// chosen hero stands in the middle and shows its signature skill every two seconds; the preview
// is a character of its own, never the own one, so nothing it does reaches the server.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Commands/IActionListener.h"
#include "Screens/MyScreen.h"

class Command;
class Image;
class Player;
class TextField;

class CreatePlayerScreen : public MyScreen, public IActionListener {
public:
    static constexpr int ACTION_CREATE = 1;
    static constexpr int ACTION_CHOOSE = 2;
    static constexpr int ACTION_CANCEL = 3;
    static constexpr int HEROES = 3;
    // Name lengths in characters, as the name field counts them.
    static constexpr int NAME_SHORTEST = 5;
    static constexpr int NAME_LONGEST = 10;
    // The pause between the end of one demonstration and the start of the next.
    static constexpr int64_t DEMONSTRATION_PAUSE = 2000;

    explicit CreatePlayerScreen(ScreenManager* screenManager);
    ~CreatePlayerScreen() override;

    void Update() override;
    void Paint(MyGraphics& g) override;
    void KeyPress(int keyCode) override;
    void PointerClicked(int x, int y) override;
    void PointerReleased(int x, int y) override;
    void PointerMove(int x, int y) override;
    void Perform(int idAction, const ActionObject& p) override;

    // The name rule, then the wait box and the creation request; a name outside 5 to 10
    // characters gets its dialog and nothing is sent.
    void DoCreate();
    // Makes hero `index` the chosen one: its look on the preview, the demonstration restarted.
    void ChooseHero(int index);

    // Heroes' names, and each hero's head and body frames and demonstration skill.
    static const std::array<std::u16string, HEROES> names;
    static const std::array<std::array<int, 2>, HEROES> parts;
    static const std::array<int, HEROES> skillPaints;
    static std::shared_ptr<Image> imgSoil;
    static void ResetForTests();

    std::shared_ptr<Player> player;
    // The invisible target of the preview's skill.
    std::shared_ptr<Player> focus;
    int indexSelect = 0;
    std::shared_ptr<TextField> textField;
    std::shared_ptr<Command> cmdOk;
    std::shared_ptr<Command> cmdCancel;
    std::array<std::shared_ptr<Command>, HEROES> cmdNames;
    // When the last demonstration ended or the hero was last changed.
    int64_t timeSkill = 0;
    int yPlayer = 0;

private:
    void UpdatePreview();
};
