#pragma once
// The platform's text editing services for text fields: the clipboard's text for pasting, and
// the on-screen keyboard of touch devices (SDL's text input where the platform has one). Tests
// put a backend of their own in place.
#include <memory>
#include <string>

namespace engine {

class TextEditor {
public:
    enum class Status { Visible, Done, Canceled };

    struct Options {
        bool numberPad = false;    // digits only, otherwise letters and digits
        bool secure = false;       // hidden input (passwords)
        std::string placeholder;   // shown while the text is empty (UTF-8)
    };

    // One open on-screen keyboard.
    class Keyboard {
    public:
        virtual ~Keyboard() = default;
        // The keyboard's current text (UTF-8).
        virtual std::string Text() const = 0;
        virtual Status GetStatus() const = 0;
        // Hides the keyboard; it reports Canceled from then on unless it was done.
        virtual void Close() = 0;
    };

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual std::shared_ptr<Keyboard> OpenKeyboard(const std::string& text, const Options& options) = 0;
        virtual std::string ClipboardText() = 0;
    };

    // Opens the on-screen keyboard with the given text; null when the platform has none.
    static std::shared_ptr<Keyboard> OpenKeyboard(const std::string& text, const Options& options);
    // The clipboard's text (UTF-8), "" when there is none.
    static std::string ClipboardText();

    // Tests: another backend; null goes back to the platform's.
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace engine
