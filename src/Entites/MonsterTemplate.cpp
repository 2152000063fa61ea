#include "Entites/MonsterTemplate.h"

#include <exception>

#include "GraphicCustoms/GraphicManager.h"

void MonsterTemplate::LoadIcons() const {
    try {
        auto& icons = GraphicManager::instance();
        for (int icon : iconsMove) icons.CreateImage(icon);
        icons.CreateImage(iconInjure);
        icons.CreateImage(iconAttack);
    } catch (const std::exception&) {
    }
}
