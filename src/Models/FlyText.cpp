/*
 * Draws either a two-picture blinking banner with a firework above it or a bordered text, chosen
 * by type. The pictures are static and loaded by the first instance made; updateFirework has to be
 * called each tick for the firework to play.
 */
#include "Models/FlyText.h"

#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> FlyText::levelUp1;
std::shared_ptr<Image> FlyText::levelUp2;
std::shared_ptr<Image> FlyText::completeTask1;
std::shared_ptr<Image> FlyText::completeTask2;
bool FlyText::imagesLoaded = false;

void FlyText::LoadImages() {
    if (imagesLoaded) return;
    // Set before loading, so the pictures are requested once even if one of them fails to load.
    imagesLoaded = true;
    levelUp1 = PictureCache::Load("imgLevelUp1.png");
    levelUp2 = PictureCache::Load("imgLevelUp2.png");
    completeTask1 = PictureCache::Load("imgCompleteTask1.png");
    completeTask2 = PictureCache::Load("imgCompleteTask2.png");
}

void FlyText::ResetForTests() {
    imagesLoaded = false;
    levelUp1 = levelUp2 = completeTask1 = completeTask2 = nullptr;
}

FlyText::FlyText() { LoadImages(); }

void FlyText::updateFirework() {
    // The index keeps growing past the last frame; Paint's range check then ends the firework
    // while the banner stays.
    if (type != 0 && Canvas::gameTick % 2 == 0) ++indexFirework;
}

void FlyText::Paint(MyGraphics& g) {
    if (type == TYPE_LEVEL_UP || type == TYPE_COMPLETE_TASK) {
        if (indexFirework >= 0 && indexFirework < static_cast<int>(imgFireworks.size()))
            GraphicManager::instance().Draw(g, imgFireworks[static_cast<size_t>(indexFirework)], x, y - 30, 0,
                                            MyGraphics::HCENTER | MyGraphics::BOTTOM);
        // Ticks 0 to 4 of each ten show the first picture, 5 to 9 the second.
        const bool second = Canvas::gameTick % 10 > 4;
        const auto& banner = type == TYPE_LEVEL_UP ? (second ? levelUp2 : levelUp1)
                                                   : (second ? completeTask2 : completeTask1);
        g.DrawImage(banner, x, y, StaticObj::BOTTOM_HCENTER);
    } else if (myFont) {
        myFont->DrawStringBorder(g, text, x, y, 2);
    }
}
