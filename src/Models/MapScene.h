#pragma once
// The map as the creatures on it see it: what stands on it, the camera over it and what lies near
// enough to it to be painted, and the few answers of the screen that shows it (hit texts, the
// camera's aim, the question button, whether a map is loading, how long the ship still shakes).
// The game screen is the one scene; the world finds the one in use through `Current`, which the
// screen side installs, so that nothing here needs the screens.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "GraphicCustoms/Canvas.h"

class Effect;
class Image;
class ItemMap;
class Monster;
class MyFont;
class Npc;
class Player;
class Spaceship;

class MapScene {
public:
    virtual ~MapScene() = default;

    // The scene in use, or null when there is none.
    static MapScene* Current() {
        MapScene* (*finder)() = Finder().load(std::memory_order_acquire);
        return finder ? finder() : nullptr;
    }
    // How `Current` finds the scene; installed once by the side that owns it.
    static void SetFinder(MapScene* (*finder)()) { Finder().store(finder, std::memory_order_release); }

    // Camera: the world pixel at the view's top-left corner.
    int cmx = 0;
    int cmy = 0;

    // The current map's objects, filled and emptied by the server handling; `players` holds the
    // other characters (the own one is Player::me).
    std::vector<std::shared_ptr<Monster>> monsters;
    std::vector<std::shared_ptr<Player>> players;
    std::vector<std::shared_ptr<Npc>> npcs;
    std::vector<std::shared_ptr<ItemMap>> itemMaps;
    std::vector<std::shared_ptr<Spaceship>> spaceships;
    // Free effects, not attached to an entity; painted by the map.
    std::vector<std::shared_ptr<Effect>> effects;

    // Auto-play ("auto" in the game's terms).
    bool isAutoPlay = false;
    bool isCanAutoPlay = false;
    bool isAutoFindMob = false;
    // Power and equipment auras are drawn on characters.
    bool isShowEffectPower = true;
    // The white flash: dem counts painted frames while it lasts.
    bool isUseFreez = false;
    int dem = 0;
    // The wish-dragon scene is on screen: the map veils the view.
    bool isShowDragon = false;

    // The focus mark over the focused object.
    static inline std::shared_ptr<Image> imgSelect;

    // Finders: the first object of the list with that id, or none.
    template <class P = Player>
    std::shared_ptr<P> FindPlayerInMap(int playerId) const {
        for (const std::shared_ptr<P>& player : players)
            if (player && player->id == playerId) return player;
        return nullptr;
    }
    template <class M = Monster>
    std::shared_ptr<M> FindMonsterInMap(int mobId) const {
        for (const std::shared_ptr<M>& m : monsters)
            if (m && m->id == mobId) return m;
        return nullptr;
    }

    // Whether a world point lies in the camera's view or within 100 pixels of it, so worth painting.
    bool IsPaint(int x, int y) const {
        return cmx - 100 <= x && x <= cmx + Canvas::w + 100 && cmy - 100 <= y && y <= cmy + Canvas::h + 100;
    }

    // A hit text rising from the point.
    virtual void StartFlyText(const std::shared_ptr<MyFont>& myFont, const std::u16string& text, int x, int y,
                              int dx, int dy) = 0;
    // Aims the camera so that the point rests at half the width and 5/7 of the height.
    virtual void LoadCamera(int x, int y) = 0;
    // Hides the question button (a new focus replaces what it asked about).
    virtual void HideQuestion() = 0;
    // Whether a map is being loaded: the map paints nothing meanwhile.
    virtual bool IsLoadingMap() const = 0;
    // The ticks left of the ship's shake, which shakes the map picture.
    virtual int ShockTicks() const = 0;

private:
    static std::atomic<MapScene* (*)()>& Finder() {
        static std::atomic<MapScene* (*)()> finder{nullptr};
        return finder;
    }
};
