#pragma once
// A sound known by id, as the skill animations refer to one.

class Sound {
public:
    int id = -1;
};
