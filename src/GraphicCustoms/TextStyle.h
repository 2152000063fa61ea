#pragma once
// What one text label needs: the face, where the text sits against the point, and its colour.
#include <memory>

#include "Engine/Render.h"
#include "GraphicCustoms/MyColor.h"

struct TextStyle {
    enum Align { UpperLeft = 0, UpperRight = 1, UpperCenter = 2 };

    std::shared_ptr<engine::Font> font;  // null: nothing is drawn
    int alignment = UpperLeft;
    MyColor color{1, 1, 1, 1};
};
