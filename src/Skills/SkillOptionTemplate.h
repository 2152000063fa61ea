#pragma once
// One kind of skill option line; "#" in the name marks where the value goes.
#include <string>

class SkillOptionTemplate {
public:
    int id = 0;
    std::u16string name;
};
