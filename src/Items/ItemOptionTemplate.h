#pragma once
// One kind of option line: its text, with "#" where the parameter goes, and its kind.
#include <string>

class ItemOptionTemplate {
public:
    int id = 0;
    std::u16string name;
    // 0 grows by a percentage on upgrade, 2 by 10; other kinds keep their value.
    int type = 0;

    bool operator==(const ItemOptionTemplate&) const = default;
};
