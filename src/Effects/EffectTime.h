#pragma once
// A timed state on an entity (buff, stun, blinding): its animation on the entity and, for the
// own player, a cell with the kind's icon and the time left.
#include <cstdint>
#include <memory>
#include <string>

#include "Effects/Effect.h"
#include "Effects/EffectTimeTemplate.h"

class Image;

class EffectTime : public Effect {
public:
    std::shared_ptr<EffectTimeTemplate> template_;
    // Milliseconds left.
    int64_t time = 0;
    // When the state ends, in milliseconds since 1970 UTC.
    int64_t endTime = 0;
    // The cell background, loaded with the first timed state.
    static std::shared_ptr<Image> imgBgr;
    int w = 0;
    int h = 0;

    // A kind id the table lacks throws.
    EffectTime(Figure* entity, int templateId, int64_t time);

    void Paint(MyGraphics& g) override;
    void Update() override;
    bool IsClear() override;
    // The remaining-time cell with its bottom-right corner at (x, y); nothing for a kind
    // without a cell icon.
    void PaintTime(MyGraphics& g, int x, int y);
    // "12s", "16'" or "3h".
    std::u16string GetStrTime() const;

    // Tests: load the cell background again.
    static void ResetForTests();

private:
    static bool isBgrLoaded;
};
