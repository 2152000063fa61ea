#pragma once
// What an item cell needs of its item: the item paints itself into the cell's square.
#include "Commands/Shown.h"

class Item;
class MyGraphics;

class ShownItem {
public:
    virtual ~ShownItem() = default;
    virtual void Paint(MyGraphics& g, int x, int y, int w, int h) = 0;
};
