#pragma once
// What an item is: its name, type, picture and who may use it.
#include <string>

class ItemTemplate {
public:
    int id = 0;
    std::u16string name;
    int type = 0;
    int gender = 0;  // the race that may use it, -1 for any
    std::u16string description;
    int iconId = 0;
    bool isUp = false;  // kept with the table; the client does not read it
    int levelRequire = 0;
    bool isMaster = false;
    bool isDisciple = false;
    bool isPet = false;

    bool operator==(const ItemTemplate&) const = default;
};
