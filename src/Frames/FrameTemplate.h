#pragma once
// The pictures of one head or one body in every posture, as server icon ids.
#include <optional>
#include <utility>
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
    // Attack pose icons by the pose keys that skill animations name, each key once, in the order
    // the keys first came (so that a record saves back to the same bytes).
    std::vector<std::pair<int, int>> action;
    int dx = 0;
    int dy = 0;
    int width = 0;
    int height = 0;

    // The icon of a pose key, or nothing.
    std::optional<int> ActionIcon(int key) const {
        for (const auto& [k, icon] : action)
            if (k == key) return icon;
        return std::nullopt;
    }

    // Gives a pose key its icon: a key already there keeps its place and takes the new icon, so
    // that of a key sent twice the last one counts.
    void SetActionIcon(int key, int icon) {
        for (auto& [k, old] : action)
            if (k == key) {
                old = icon;
                return;
            }
        action.emplace_back(key, icon);
    }

    bool operator==(const FrameTemplate&) const = default;
};
