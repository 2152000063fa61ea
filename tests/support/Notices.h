#pragma once
// The notice lines queued for the top of the screen, the one shown first.
#include <string>
#include <vector>

#include "Displays/InfoMe.h"
#include "Models/InfoItem.h"

namespace testenv {

inline std::vector<std::u16string> Notices() {
    std::vector<std::u16string> texts;
    if (InfoMe::info) texts.push_back(InfoMe::info->info);
    for (const auto& item : InfoMe::infoWait)
        if (item) texts.push_back(item->info);
    return texts;
}

}  // namespace testenv
