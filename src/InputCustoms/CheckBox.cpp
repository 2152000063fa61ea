/*
 * Hit-tests a toggle and picks its picture: moves set the hover flag, clicks inside flip the
 * checked flag, and paint turns both into an index.
 */
#include "InputCustoms/CheckBox.h"

#include <string>

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/PictureCache.h"

std::array<std::shared_ptr<Image>, 4> CheckBox::images;
bool CheckBox::imagesLoaded = false;

void CheckBox::LoadImages() {
    if (imagesLoaded) return;
    // Set before loading, so later constructors never repeat the attempt, even if a picture
    // failed.
    imagesLoaded = true;
    for (size_t i = 0; i < images.size(); ++i) images[i] = PictureCache::Load("imgCheck" + std::to_string(i));
}

void CheckBox::ResetForTests() {
    imagesLoaded = false;
    images = {};
}

CheckBox::CheckBox() { LoadImages(); }

CheckBox::CheckBox(int x, int y) : x(x), y(y) { LoadImages(); }

bool CheckBox::IsInside(int px, int py) const { return x <= px && px <= x + width && y <= py && py <= y + height; }

// Checked adds 2 and hovered adds 1: checked and hovered gives picture 3.
void CheckBox::paint(MyGraphics& g) { g.DrawImage(images[(isCheck ? 2 : 0) + (isFocus ? 1 : 0)], x, y); }

void CheckBox::pointerClicked(int px, int py) {
    if (IsInside(px, py)) isCheck = !isCheck;
}

void CheckBox::pointerMove(int px, int py) { isFocus = IsInside(px, py); }
