#pragma once
// What the widgets need of the screens above them: the game screen's camera, whether it plays
// the summoning scene, taking the character back from its auto-play, opening the panel on the
// players of the map, and the screen width and loading picture the screen manager keeps. The
// screen manager implements it; when one is made it installs the lookup of the one manager, so a
// widget asks the screens there are without reaching up for them.

class MyGraphics;

class ScreenView {
public:
    virtual ~ScreenView() = default;

    // The one screen manager, or null before it is made.
    static ScreenView* Current() { return find ? find() : nullptr; }
    static inline ScreenView* (*find)() = nullptr;

    // The game screen's camera, the world pixel at the view's top-left corner (0, 0 without one).
    virtual int CameraX() const = 0;
    virtual int CameraY() const = 0;
    // While the game screen plays the summoning scene, the pop-up menu is frozen.
    virtual bool IsPaintCombine() const = 0;
    // The game pad's drag ends the game screen's auto-play.
    virtual void StopAutoPlay() = 0;
    virtual void OpenPanelOnPlayersInMap() = 0;
    // The screen width taken when the manager was made.
    virtual int ScreenWidth() const = 0;
    // The wait picture with its turning loading frame, at the middle of the screen.
    virtual void PaintLoading(MyGraphics& g) = 0;
};
