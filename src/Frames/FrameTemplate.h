#pragma once
// The pictures of one head or one body in every posture, as server icon ids.
#include <map>
#include <vector>

class FrameTemplate {
public:
    int id = 0;
    int type = 0;
    int hpBar = -1;
    int chat = -1;
    std::vector<int> dead;
    std::vector<int> stand;
    std::vector<int> run;
    int fly = 0;
    int jump = 0;
    int fall = 0;
    int injure = 0;
    // Attack pose icons by the pose keys that skill animations name.
    std::map<int, int> action;
    int dx = 0;
    int dy = 0;
    int width = 0;
    int height = 0;

    bool operator==(const FrameTemplate&) const = default;
};
