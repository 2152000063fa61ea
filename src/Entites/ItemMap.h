#pragma once
// An item lying on the current map: it blinks, falls onto the ground below it and, once picked
// up, flies into the picker and leaves the map.
#include <memory>

#include "Entites/Entity.h"
#include "Items/ItemTemplate.h"

class Image;

class ItemMap : public Entity {
public:
    static std::shared_ptr<Image> imgLight;
    // Loads the light once; the constructor calls it.
    static void LoadImages();
    static void ResetForTests();

    ItemMap();

    // The size of the template's icon when it is at hand, else 50 × 50 (the icon is asked for).
    void GetWidthAndHeight();
    // Starts the flight to a picker at (xEnd, yEnd): a quarter of the distance per tick.
    void SetPoint(int xEnd, int yEnd);
    void Update() override;
    void Paint(MyGraphics& g) override;

    std::shared_ptr<ItemTemplate> template_;
    int xEnd = 0, yEnd = 0;
    int vx = 0, vy = 0;
    int playerId = -1;

private:
    static bool imagesLoaded;
    void RemoveFromMap();
};
