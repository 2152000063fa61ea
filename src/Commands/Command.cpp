/*
 * Runs the press, move and release cycle of a clickable box and paints it from the resulting
 * state. A press sets isClick, a move sets isFocus, and a release acts only if isClick was set and
 * the point is still inside. Both flags also choose the picture in Paint, so an owner has to pass
 * on all three pointer events.
 */
#include "Commands/Command.h"

#include <cstdlib>
#include <utility>

#include "Commands/IActionListener.h"
#include "Commands/ScreenView.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Sounds/SoundMn.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> Command::imgButtonMini;
std::shared_ptr<Image> Command::imgButtonMiniClicked;
std::shared_ptr<Image> Command::imgButtonMiniFocus;
std::shared_ptr<Image> Command::imgButton;
std::shared_ptr<Image> Command::imgButtonClicked;
std::shared_ptr<Image> Command::imgButtonFocus;
bool Command::imagesLoaded = false;

void Command::LoadImages() {
    if (imagesLoaded) return;
    imagesLoaded = true;
    imgButtonMini = PictureCache::Load("MainImages/GameCanvas/btn_cmd_mini");
    imgButtonMiniClicked = PictureCache::Load("MainImages/GameCanvas/btn_cmd_mini_click");
    imgButtonMiniFocus = PictureCache::Load("MainImages/GameCanvas/btn_cmd_mini_focus");
    imgButton = PictureCache::Load("MainImages/GameCanvas/btn_cmd");
    imgButtonClicked = PictureCache::Load("MainImages/GameCanvas/btn_cmd_click");
    imgButtonFocus = PictureCache::Load("MainImages/GameCanvas/btn_cmd_focus");
}

void Command::ResetForTests() {
    imagesLoaded = false;
    imgButtonMini = imgButtonMiniClicked = imgButtonMiniFocus = nullptr;
    imgButton = imgButtonClicked = imgButtonFocus = nullptr;
}

Command::Command() : anchor(StaticObj::TOP_LEFT) {}

// The size is fixed rather than read from the pictures, so the click area stays the same even when
// they fail to load.
Command::Command(const std::u16string& caption, IActionListener* listener, int action, ActionObject p)
    : caption(caption), actionListener(listener), actionId(action), _object(std::move(p)),
      anchor(StaticObj::TOP_LEFT) {
    LoadImages();
    image = imgButton;
    imageFocus = imgButtonFocus;
    imageClick = imgButtonClicked;
    w = kButtonWidth;
    h = kButtonHeight;
}

Command::Command(std::shared_ptr<Image> image, std::shared_ptr<Image> imageFocus, std::shared_ptr<Image> imageClick,
                 IActionListener* listener, int action, ActionObject p)
    : actionListener(listener), actionId(action), _object(std::move(p)), image(std::move(image)),
      imageFocus(std::move(imageFocus)), imageClick(std::move(imageClick)), anchor(StaticObj::TOP_LEFT) {
    // Reads the member image, which the initialiser list has filled by now; the parameter of the
    // same name has been moved from.
    SizeFromImage();
}

Command::Command(const std::string& image, const std::string& imageFocus, const std::string& imageClick,
                 const std::u16string& caption, IActionListener* listener, int action, ActionObject p)
    : Command(PictureCache::Load(image), PictureCache::Load(imageFocus), PictureCache::Load(imageClick),
              listener, action, std::move(p)) {
    this->caption = caption;
}

Command::Command(const std::string& image, const std::string& imageFocus, const std::string& imageClick,
                 IActionListener* listener, int action, ActionObject p)
    : Command(PictureCache::Load(image), PictureCache::Load(imageFocus), PictureCache::Load(imageClick),
              listener, action, std::move(p)) {}

void Command::SizeFromImage() {
    if (image) {
        w = image->GetWidth();
        h = image->GetHeight();
    } else {
        w = kMissingPictureSize;
        h = kMissingPictureSize;
    }
}

// An anchor other than the centre one is taken as top left. A centred box at x 100 with w 90 runs
// from 55 to 145, and both ends count as inside.
bool Command::IsInside(int px, int py) const {
    // A button placed on the map needs the screen point turned into a map point: with CameraX at
    // 300, a touch at 50 tests 350. Without a screen manager the point is tested as it came.
    if (const ScreenView* screens = isFollowWithCamera ? ScreenView::Current() : nullptr) {
        px += screens->CameraX();
        py += screens->CameraY();
    }
    int left = x;
    int top = y;
    if (anchor == StaticObj::VCENTER_HCENTER) {
        left = x - w / 2;
        top = y - h / 2;
    }
    return left <= px && px <= left + w && top <= py && py <= top + h;
}

bool Command::PointerClicked(int px, int py) {
    if (!isShow) {
        // A hidden command drops both flags, so it does not come back pressed or focused when
        // shown again.
        isFocus = false;
        isClick = false;
        return false;
    }
    isClick = IsInside(px, py);
    return isClick;
}

bool Command::PointerMove(int px, int py) {
    if (!isShow) {
        isClick = false;
        isFocus = false;
        return false;
    }
    // Leaves isClick alone, so a pointer that slides off and returns before the release still
    // counts as pressed.
    isFocus = IsInside(px, py);
    return isFocus;
}

bool Command::PointerReleased(int px, int py) {
    if (!isShow) {
        isFocus = false;
        isClick = false;
        return false;
    }
    // Remembered before clearing, so the press is used up whether or not the release lands inside.
    const bool wasPressed = isClick;
    isClick = false;
    if (!wasPressed || !IsInside(px, py)) return false;
    // The canvas's raw press and release points tell a tap from a drag, whatever offset the
    // owner added to the coordinates this command received.
    if (std::abs(Canvas::PointerReleaseX - Canvas::PointerClickX) < kTapTravel &&
        std::abs(Canvas::PointerReleaseY - Canvas::PointerClickY) < kTapTravel)
        PerformAction();
    // A drag that ends inside the box is still reported as handled, though no action ran: 39
    // pixels of travel on an axis performs it, 40 does not.
    return true;
}

void Command::PerformAction() {
    // Id 0 is the default, so a command given no action stays silent and keeps its flags.
    if (actionId <= 0 || !actionListener) return;
    SoundMn::buttonClick();
    // Cleared before the call, so the listener finds the button at rest and any flag it sets is
    // not overwritten here.
    isFocus = false;
    isClick = false;
    actionListener->Perform(actionId, _object);
}

void Command::Paint(MyGraphics& g) {
    if (!isShow || !image || !imageFocus) return;
    const std::shared_ptr<Image>& picture = isClick ? imageClick : (isFocus ? imageFocus : image);
    if (anchor == StaticObj::TOP_LEFT)
        g.DrawImage(picture, x, y);
    else if (anchor == StaticObj::VCENTER_HCENTER)
        g.DrawImage(picture, x, y, anchor);
    if (caption.empty()) return;
    const std::shared_ptr<MyFont>& font = isClick && isZoomText ? MyFont::text_mini_white : MyFont::text_white;
    if (!font) return;
    // With h 65 and a font 25 high the text starts 19 below y: half the spare 40, less 1.
    font->DrawString(g, caption, x + w / 2, y + (h - font->GetHeight()) / 2 - 1, 2);
}
