/*
 * Requests the pictures of one monster kind from the icon cache.
 */
#include "Entites/MonsterTemplate.h"

#include <exception>

#include "Engine/Log.h"
#include "GraphicCustoms/GraphicManager.h"

void MonsterTemplate::LoadIcons() const {
    // One try covers all requests: the first that throws skips the rest.
    try {
        auto& icons = GraphicManager::instance();
        for (int icon : iconsMove) icons.CreateImage(icon);
        icons.CreateImage(iconInjure);
        icons.CreateImage(iconAttack);
    } catch (const std::exception& e) {
        engine::Log::Warning("monster " + std::to_string(id) + " pictures: " + e.what());
    }
}
