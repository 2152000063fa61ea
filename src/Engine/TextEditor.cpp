/*
 * Edits text from SDL events and reads the clipboard through a replaceable backend. TextEditor's
 * calls go to the backend in force; the SDL one hands out a keyboard that is already listening. An
 * event watch feeds that keyboard's text and status, which callers poll under the same mutex. Once
 * the status leaves Visible, the text no longer changes.
 */
#include "Engine/TextEditor.h"

#include <SDL.h>

#include <mutex>
#include <utility>

#include "Engine/Log.h"
#include "Engine/Platform.h"

namespace engine {
namespace {

// SDL's text input: typed text arrives as text events while input is started; Return ends the
// editing as done, Escape or the phone's back key as cancelled.
class SdlKeyboard : public TextEditor::Keyboard {
public:
    explicit SdlKeyboard(std::string text) : text_(std::move(text)) {}
    ~SdlKeyboard() override { Stop(); }

    void Start() {
        // SDL holds the bare this pointer from here on, so the object must stay alive until Stop
        // removes the watch.
        SDL_AddEventWatch(&SdlKeyboard::Watch, this);
        watching_ = true;
        SDL_StartTextInput();
    }

    std::string Text() const override {
        std::lock_guard<std::mutex> guard(mutex_);
        return text_;
    }
    TextEditor::Status GetStatus() const override {
        std::lock_guard<std::mutex> guard(mutex_);
        return status_;
    }
    void Close() override {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            if (status_ == TextEditor::Status::Visible) status_ = TextEditor::Status::Canceled;
        }
        // Outside the lock: SDL_DelEventWatch can wait for a Watch call in progress, and that call
        // needs mutex_.
        Stop();
    }

private:
    void Stop() {
        // Close and the destructor both come here; the flag makes the second call do nothing, so
        // it cannot end text input that a later keyboard started.
        if (!watching_) return;
        watching_ = false;
        SDL_DelEventWatch(&SdlKeyboard::Watch, this);
        SDL_StopTextInput();
    }

    static int Watch(void* self, SDL_Event* event) {
        static_cast<SdlKeyboard*>(self)->Handle(*event);
        return 1;
    }

    void Handle(const SDL_Event& event) {
        std::lock_guard<std::mutex> guard(mutex_);
        if (status_ != TextEditor::Status::Visible) return;
        if (event.type == SDL_TEXTINPUT) {
            text_ += event.text.text;
        } else if (event.type == SDL_KEYDOWN) {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                status_ = TextEditor::Status::Done;
            } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                status_ = TextEditor::Status::Canceled;
            } else if (key == SDLK_BACKSPACE && !text_.empty()) {
                // Remove one whole UTF-8 character.
                size_t end = text_.size() - 1;
                while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
                // For "aé" (bytes 61 C3 A9) end moves from 2 back to 1, past the continuation byte
                // A9, and "a" is left.
                text_.erase(end);
            }
        }
    }

    mutable std::mutex mutex_;
    std::string text_;
    TextEditor::Status status_ = TextEditor::Status::Visible;
    bool watching_ = false;
};

class SdlBackend : public TextEditor::Backend {
public:
    std::shared_ptr<TextEditor::Keyboard> OpenKeyboard(const std::string& text,
                                                       const TextEditor::Options&) override {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
        auto keyboard = std::make_shared<SdlKeyboard>(text);
        keyboard->Start();
        return keyboard;
    }
    std::string ClipboardText() override { return Platform::ClipboardText(); }
};

std::mutex backendMutex;
std::shared_ptr<TextEditor::Backend>& CurrentBackend() {
    static std::shared_ptr<TextEditor::Backend> backend;
    return backend;
}

// Returns a shared copy, so the caller uses the backend outside the lock and keeps it alive if
// SetBackend replaces it meanwhile.
std::shared_ptr<TextEditor::Backend> ActiveBackend() {
    std::lock_guard<std::mutex> guard(backendMutex);
    auto& backend = CurrentBackend();
    if (!backend) backend = std::make_shared<SdlBackend>();
    return backend;
}

}  // namespace

std::shared_ptr<TextEditor::Keyboard> TextEditor::OpenKeyboard(const std::string& text, const Options& options) {
    return ActiveBackend()->OpenKeyboard(text, options);
}

std::string TextEditor::ClipboardText() { return ActiveBackend()->ClipboardText(); }

// Null brings back the SDL backend, made afresh on the next use; keyboards already open are not
// closed here.
void TextEditor::SetBackend(std::shared_ptr<Backend> backend) {
    std::lock_guard<std::mutex> guard(backendMutex);
    CurrentBackend() = std::move(backend);
}

}  // namespace engine
