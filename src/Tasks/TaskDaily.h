#pragma once
// The own character's daily task.
#include <string>

class TaskDaily {
public:
    std::u16string name;
    int param = 0;     // current count
    int maxParam = 0;  // count needed
    std::u16string description;

    // "<name> [<param>/<maxParam>]".
    std::u16string ToString() const;
};
