#pragma once
// The one-line text input of every screen. On PC it takes the canvas's keys (allowed characters
// only, Backspace, Ctrl+V, Return performs its command) and rewrites Vietnamese telex after every
// key except in password, user-name and e-mail fields. On phones it opens the platform's
// on-screen keyboard when touched and follows its text.
#include <memory>
#include <string>

#include "Engine/TextEditor.h"

class Command;
class Image;
class MyGraphics;

class TextField {
public:
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_PASSWORD = 1;
    static constexpr int TYPE_NUMBER = 2;
    static constexpr int TYPE_USERNAME = 3;
    static constexpr int TYPE_EMAIL = 4;
    static constexpr int DEFAULT_MAX_LENGTH = 500;
    // Width of the clear button at the right end of the box.
    static constexpr int CLEAR_WIDTH = 40;
    static const std::u16string numbers;
    static const std::u16string passwords;
    static const std::u16string usernames;
    static const std::u16string emails;
    static std::shared_ptr<Image> imgClear;
    static std::shared_ptr<Image> imgDefault;
    static void LoadImages();
    static void ResetForTests();

    TextField();
    TextField(const std::u16string& name, int tpye);
    explicit TextField(const std::string& image);
    virtual ~TextField() = default;

    virtual void Paint(MyGraphics& g);
    void PointerClicked(int px, int py);
    void KeyPress(int keyCode);
    void Update();
    const std::u16string& GetText() const { return text; }
    void SetText(const std::u16string& newText);
    void SetText(const std::u16string* newText);
    void ClearAllText();
    void Clear();
    void SetTextPaint();

    bool isFocus = false;
    int x = 0, y = 0, w = 0, h = 0;
    int maxTextLength = DEFAULT_MAX_LENGTH;
    int type = TYPE_NORMAL;
    std::u16string text;
    std::u16string textPaint;
    std::u16string name;
    std::shared_ptr<Command> command;
    std::shared_ptr<Image> image;
    std::shared_ptr<engine::TextEditor::Keyboard> keyboard;

private:
    void SizeFromImage();
    void Paste();
    void ForgetKeyboard();
    // The characters a type accepts from keys; null when it accepts every text key.
    const std::u16string* Allowed() const;
    static bool imagesLoaded;
};
