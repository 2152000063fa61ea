#pragma once
// The projectile a monster fires: charge, flight and impact frames.
#include "Skills/DartTemplateInfo.h"

class MonsterDartTemplate {
public:
    int id = 0;
    DartTemplateInfo light;
    DartTemplateInfo bullet;
    DartTemplateInfo explode;
    // Falls from the top of the view onto the target.
    bool isMeteorite = false;
};
