#pragma once
// The pop-up menu: a row of large entries along the bottom of the screen, optionally under a
// title box with a server icon. A row wider than the screen is dragged sideways and eases to
// its target; on PC the keys move a selection along the row.
#include <memory>
#include <string>
#include <vector>

class CmdMenu;
class MyGraphics;

class Menu {
public:
    virtual ~Menu() = default;

    // Opens the menu with these entries and no title; an empty list opens nothing.
    void StartAt(std::vector<std::shared_ptr<CmdMenu>> entries);
    void StartAt(std::vector<std::shared_ptr<CmdMenu>> entries, const std::u16string& title, int iconId);
    virtual void Update();
    virtual void Paint(MyGraphics& g);
    virtual void KeyPress(int keyCode);
    virtual void PointerClicked(int px, int py);
    virtual void PointerReleased(int px, int py);
    virtual void PointerMove(int px, int py);
    void Close();

    bool isShow = false;
    std::vector<std::shared_ptr<CmdMenu>> commands;
    int indexSelect = -1;
    int x = 0, y = 0;
    int xPopup = 0, yPopup = 0, wPopup = 0, hPopup = 0;
    std::u16string title;
    std::vector<std::u16string> subTitle;
    int iconId = 0;
    int cmxTo = 0, cmx = 0, cmxLim = 0;
    int xScroll = 0, yScroll = 0, wScroll = 0, hScroll = 0;
    bool isPointerDownInScroll = false;
    int xPointerDown = 0;
    int pointerX = 0;

private:
    bool InScroll(int px, int py) const;
    int Count() const;
    // Entry at index, or null.
    std::shared_ptr<CmdMenu> At(int index) const;
};
