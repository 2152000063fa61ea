#pragma once
// The input dialog: a box with one or more text fields and Ok / close buttons. The canvas's
// instance answers the server's input request and sends the typed texts back; the panel's hands
// them to the panel.
#include <memory>
#include <string>
#include <vector>

#include "Commands/IActionListener.h"

class Command;
class IChatable;
class MyGraphics;
class TextField;

class ClientInput : public IActionListener {
public:
    static constexpr int ACTION_OK = 1;
    static constexpr int ACTION_CLOSE = 2;
    static constexpr int WIDTH = 600;

    ClientInput();
    virtual ~ClientInput() = default;

    // Shows the fields, the first focused; a list without fields opens nothing.
    void Show(const std::u16string& name, const std::vector<std::shared_ptr<TextField>>& fields);
    void Init();
    virtual void Update();
    virtual void Paint(MyGraphics& g);
    virtual void KeyPress(int keyCode);
    virtual void PointerClicked(int px, int py);
    virtual void PointerReleased(int px, int py);
    virtual void PointerMove(int px, int py);
    void Perform(int actionId, const ActionObject& p) override;

    IChatable* chatable = nullptr;  // not owned; null for the canvas's instance
    std::vector<std::shared_ptr<TextField>> textFields;
    int x = 0, y = 0;
    std::u16string name;
    int w = 0, h = 0;
    bool isShow = false;
    std::shared_ptr<Command> cmdOk, cmdClose;

private:
    // The fields' texts, in field order.
    std::vector<std::u16string> Texts() const;
};
