#pragma once
// One option line of an item: an option template and its parameter.
#include <memory>
#include <string>

#include "Items/ItemOptionTemplate.h"

class ItemOption {
public:
    ItemOption() = default;
    // The option template with that id from the item manager's table; throws std::out_of_range when
    // the table has none.
    ItemOption(int id, int param);
    ItemOption(std::shared_ptr<ItemOptionTemplate> optionTemplate, int param)
        : param(param), template_(std::move(optionTemplate)) {}

    // The template's text with every "#" replaced by the parameter in thousands groups.
    std::u16string GetStrOption() const;
    // The template's id, or -1 without a template.
    int TemplateId() const { return template_ ? template_->id : -1; }

    int param = 0;
    std::shared_ptr<ItemOptionTemplate> template_;
};
