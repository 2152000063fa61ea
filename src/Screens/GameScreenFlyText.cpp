// The game screen's hit texts: the ten-slot table of rising numbers and the banners over the own
// character.
#include <cstdlib>

#include "GraphicCustoms/MyFont.h"
#include "Models/FlyText.h"
#include "Screens/GameScreen.h"

// Takes the first slot whose state is -1. When every slot is busy the new text is dropped and the
// running ones are left alone.
void GameScreen::StartFlyText(const std::shared_ptr<MyFont>& myFont, const std::u16string& text, int x, int y,
                              int dx, int dy) {
    int slot = -1;
    for (int i = 0; i < kFlyTextSlots; ++i) {
        if (flyTextState[i] == -1) {
            slot = i;
            break;
        }
    }
    if (slot == -1) return;
    flyTextColor[slot] = myFont;
    flyTextString[slot] = text;
    flyTextX[slot] = x;
    flyTextY[slot] = y;
    flyTextDx[slot] = dx;
    // Only the sign of dy counts: -40 and -1 both give -5 per tick, while 0 and 12 give 5.
    flyTextDy[slot] = dy < 0 ? -5 : 5;
    flyTextState[slot] = 0;
    flyTime[slot] = 0;
    flyTextYTo[slot] = 30;
    for (int j = 0; j < kFlyTextSlots; ++j) {
        if (j == slot || flyTextState[j] == -1) continue;
        // Rising texts close together in x get different travel lengths, so those started at one
        // height do not stop on top of each other. With 30 in slot 0 and 60 in slot 1, a third
        // goes from 30 to 60 to 90.
        if (flyTextDy[slot] < 0 && std::abs(x - flyTextX[j]) <= 20 && flyTextYTo[slot] == flyTextYTo[j])
            flyTextYTo[slot] += 30;
    }
}

void GameScreen::UpdateFlyText() {
    for (int i = 0; i < kFlyTextSlots; ++i) {
        if (flyTextState[i] == -1) continue;
        // The state is the distance travelled: a length of 30 takes seven moves and ends at 35.
        // The text then stands still, and the 25th tick of waiting frees the slot.
        if (flyTextState[i] <= flyTextYTo[i]) {
            flyTextState[i] += std::abs(flyTextDy[i]);
            flyTextX[i] += flyTextDx[i];
            flyTextY[i] += flyTextDy[i];
        } else {
            flyTime[i] += 1;
            if (flyTime[i] >= 25) {
                flyTextState[i] = -1;
                flyTime[i] = flyTextYTo[i] = flyTextDx[i] = flyTextX[i] = 0;
            }
        }
    }
    // The index advances only past a kept entry, since erasing shifts the next one into place i.
    for (size_t i = 0; i < flyTexts.size();) {
        const std::shared_ptr<FlyText> text = flyTexts[i];
        if (!text) {
            flyTexts.erase(flyTexts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        text->updateFirework();
        text->x += text->dx;
        text->y += text->dy;
        text->tick += 1;
        if (text->tick >= text->limitTime) {
            flyTexts.erase(flyTexts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void GameScreen::paintFlyText(MyGraphics& g) {
    for (int i = 0; i < kFlyTextSlots; ++i) {
        if (flyTextState[i] == -1 || !flyTextColor[i]) continue;
        if (!IsPaint(flyTextX[i], flyTextY[i])) continue;
        flyTextColor[i]->DrawStringBorder(g, flyTextString[i], flyTextX[i], flyTextY[i], 2);
    }
}

