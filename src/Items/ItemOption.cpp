/*
 * Turns an option into its display line by putting the formatted parameter into the template's
 * text.
 */
#include "Items/ItemOption.h"

#include <stdexcept>

#include "Commons/Utils.h"
#include "Items/ItemManager.h"

ItemOption::ItemOption(int id, int param) : param(param), template_(ItemManager::instance().GetItemOptionTemplate(id)) {}

std::u16string ItemOption::GetStrOption() const {
    // Callers must make sure of a template first, as a default-built option has none.
    if (!template_) throw std::logic_error("item option without a template");
    const std::u16string& name = template_->name;
    if (name.find(u'#') == std::u16string::npos) return name;
    const std::u16string value = Utils::GetMoneys(param);
    std::u16string text;
    // Sized for one "#"; further ones simply make the string grow.
    text.reserve(name.size() + value.size());
    for (char16_t c : name) {
        if (c == u'#')
            text += value;
        else
            text += c;
    }
    return text;
}
