#pragma once
// One step of the main task: its text, the NPC it leads to and the count it needs.
#include <string>

class TaskSub {
public:
    std::u16string name;
    int npcId = -1;  // NPC template id, -1 for none
    int param = 0;   // count needed; the progress is shown from 2 up
    std::u16string description;
};
