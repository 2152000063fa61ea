#pragma once
// A kind of skill projectile.
#include "Skills/DartTemplateInfo.h"

class DartTemplate {
public:
    int id = 0;
    // The frames while it flies; for a beam, frames 0, 1 and 2 are its start, body and end.
    DartTemplateInfo bullet;
    DartTemplateInfo explode;
    // Goes for the character's target; otherwise it strikes the character itself at once.
    bool isTarget = false;
    // A beam from the launch point to the end point.
    bool isLine = false;
};
