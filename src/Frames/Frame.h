#pragma once
// One head or body of one character: its template and the icon to draw now (-1 draws nothing).
#include <memory>

#include "Frames/FrameTemplate.h"

class Frame {
public:
    std::shared_ptr<FrameTemplate> template_;
    int icon = -1;
};
