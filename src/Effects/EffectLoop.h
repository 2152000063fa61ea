#pragma once
// A frame animation played a number of times, attached to an entity or at a fixed map point.
#include <memory>

#include "Effects/Effect.h"
#include "Effects/EffectImage.h"

class EffectLoop : public Effect {
public:
    std::shared_ptr<EffectImage> effectImage;
    // Plays still to go.
    int countLoop = 0;
    int x = 0;
    int y = 0;
    // -1: chosen by the entity's facing.
    int anchor = -1;
    int dx = 0;
    int dy = 0;
    // -1: chosen by the entity's facing.
    int transform = -1;

    // Attached to the entity, placed where it stands now, playing the table's frame set of that id;
    // null when the table has no such frame set (each missing id is logged once).
    static std::shared_ptr<EffectLoop> Attached(Figure* entity, int effectImageId, int countLoop, int dx, int dy,
                                                int anchor, int transform = -1);
    // A free effect at a map point; null likewise.
    static std::shared_ptr<EffectLoop> At(int effectImageId, int countLoop, int x, int y, int anchor, int transform);

    // Attached, with a frame set of its own.
    EffectLoop(Figure* entity, std::shared_ptr<EffectImage> effectImage, int countLoop, int dx, int dy, int anchor,
               int transform);
    // Free at a map point, with a frame set of its own.
    EffectLoop(std::shared_ptr<EffectImage> effectImage, int countLoop, int x, int y, int anchor, int transform);

    void Paint(MyGraphics& g) override;
    void Update() override;
    bool IsClear() override;
};
