#pragma once
// The chat pop-up: a one-line input with Ok and close buttons in the lower middle of the screen.
// The game screen and the panel use it for chat and for every number or short text they ask
// for; Ok hands the text to the owner, which tells the purposes apart by name.
#include <memory>
#include <string>

#include "Commands/IActionListener.h"

class Command;
class IChatable;
class Image;
class MyGraphics;
class TextField;

class ChatTextField : public IActionListener {
public:
    static constexpr int ACTION_OK = 1;
    static constexpr int ACTION_CLOSE = 2;

    ChatTextField();
    virtual ~ChatTextField() = default;

    // Opens the pop-up for a purpose (ignored while shown).
    void StartChat(const std::u16string& name, const std::u16string& info);
    void StartChat(const std::u16string& name, const std::u16string& info, int length);
    void StartChatNumber(const std::u16string& name, const std::u16string& info, int length);
    void Close() { isShow = false; }

    virtual void Paint(MyGraphics& g);
    virtual void Init();
    void Perform(int actionId, const ActionObject& p) override;
    virtual void PointerClicked(int px, int py);
    virtual void PointerReleased(int px, int py);
    virtual void PointerMove(int px, int py);
    virtual void Update();
    virtual void KeyPress(int keyCode);

    IChatable* parentScreen = nullptr;  // not owned
    int x = 0, y = 0;
    std::u16string name;
    int w = 0, h = 0;
    std::shared_ptr<TextField> textField;
    bool isShow = false;
    std::shared_ptr<Command> cmdOk, cmdClose;
    std::shared_ptr<Image> imgBgr;

private:
    void Start(const std::u16string& name, const std::u16string& info, int type, int length);
};
