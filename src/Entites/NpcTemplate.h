#pragma once
// What an NPC looks like: name, standing pictures, portrait, body size and picture offset.
#include <string>
#include <vector>

class NpcTemplate {
public:
    int id = 0;
    std::u16string name;
    std::vector<int> icons;  // server icons of the standing animation
    int avatar = 0;          // server icon of the portrait
    int w = 0, h = 0;
    int dx = 0, dy = 0;

    bool operator==(const NpcTemplate&) const = default;
};
