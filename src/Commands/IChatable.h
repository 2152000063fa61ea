#pragma once
// Receives the text typed into the chat pop-up, or the fields of a multi-field input dialog.
#include <memory>
#include <string>
#include <vector>

class TextField;

class IChatable {
public:
    virtual ~IChatable() = default;
    virtual void OnChatFromMe(const std::u16string& text) = 0;
    virtual void OnChatFromMe(const std::u16string& name, const std::vector<std::shared_ptr<TextField>>& textFields) = 0;
};
