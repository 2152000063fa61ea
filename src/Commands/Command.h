#pragma once
// The one clickable element of the client: a box with normal, focused and pressed pictures, an
// optional caption, an action id and the listener that receives the action. Dialog buttons use
// it as it is; menu entries, item cells, the game screen's buttons and the panel's rows derive
// from it and keep its pointer handling.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

class IActionListener;
class Image;
class MyGraphics;

class Command {
public:
    // Largest press-to-release travel, in pixels on each axis, that still performs the action.
    static constexpr int kTapTravel = 40;
    // Size of the standard caption button and of a picture button whose picture is missing.
    static constexpr int kButtonWidth = 220;
    static constexpr int kButtonHeight = 65;
    static constexpr int kMissingPictureSize = 90;

    // Empty command: shown, no pictures, 0 × 0, no caption and no listener.
    Command();
    // Standard caption button (220 × 65) with the shared button pictures.
    Command(const std::u16string& caption, IActionListener* listener, int action, ActionObject p = {});
    // Picture button without caption, sized from image (90 × 90 when it is missing).
    Command(std::shared_ptr<Image> image, std::shared_ptr<Image> imageFocus, std::shared_ptr<Image> imageClick,
            IActionListener* listener, int action, ActionObject p = {});
    // Picture button from three packaged pictures, with and without a caption.
    Command(const std::string& image, const std::string& imageFocus, const std::string& imageClick,
            const std::u16string& caption, IActionListener* listener, int action, ActionObject p = {});
    Command(const std::string& image, const std::string& imageFocus, const std::string& imageClick,
            IActionListener* listener, int action, ActionObject p = {});
    virtual ~Command() = default;

    virtual void Paint(MyGraphics& g);
    virtual bool PointerClicked(int px, int py);
    virtual bool PointerReleased(int px, int py);
    virtual bool PointerMove(int px, int py);
    // Plays the click and hands actionId and _object to the listener (ids above 0 only).
    void PerformAction();
    // Whether (px, py) lies in the box, both edges included.
    bool IsInside(int px, int py) const;

    // The shared button pictures, loaded on first use.
    static void LoadImages();
    static void ResetForTests();
    static std::shared_ptr<Image> imgButtonMini, imgButtonMiniClicked, imgButtonMiniFocus;
    static std::shared_ptr<Image> imgButton, imgButtonClicked, imgButtonFocus;

    std::u16string caption;
    IActionListener* actionListener = nullptr;  // not owned
    int actionId = 0;
    int x = 0, y = 0;
    int w = 0, h = 0;
    bool isFocus = false;
    ActionObject _object;
    bool isShow = true;
    std::shared_ptr<Image> image, imageFocus, imageClick;
    bool isClick = false;
    int anchor;
    // The position is in map pixels: pointer points are moved by the game camera before the test.
    bool isFollowWithCamera = false;
    bool isZoomText = true;

protected:
    void SizeFromImage();

private:
    static bool imagesLoaded;
};
