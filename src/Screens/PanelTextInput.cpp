// Answers of the panel's one-line input and input dialog. Each input is told apart by the name it
// was opened with; a tab family adds the names it opens to the table.
#include <map>

#include "Dialogs/ChatTextField.h"
#include "Screens/Panel.h"

namespace {
using TextAnswer = void (*)(Panel&, const std::u16string&);
using FormAnswer = void (*)(Panel&, const std::vector<std::shared_ptr<TextField>>&);

const std::map<std::u16string, TextAnswer>& TextAnswers() {
    static const std::map<std::u16string, TextAnswer> answers;
    return answers;
}

const std::map<std::u16string, FormAnswer>& FormAnswers() {
    static const std::map<std::u16string, FormAnswer> answers;
    return answers;
}
}  // namespace

void Panel::OnChatFromMe(const std::u16string& text) {
    const auto& answers = TextAnswers();
    if (const auto found = answers.find(chatTxtField->name); found != answers.end()) found->second(*this, text);
}

void Panel::OnChatFromMe(const std::u16string& name, const std::vector<std::shared_ptr<TextField>>& textFields) {
    const auto& answers = FormAnswers();
    if (const auto found = answers.find(name); found != answers.end()) found->second(*this, textFields);
}
