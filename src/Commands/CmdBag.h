#pragma once
// A sub-tab button of the panel (bag or box, outfit or information, the disciple's three views):
// drawn selected or not by the tab that owns it.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

#include "Commands/Command.h"

class CmdBag : public Command {
public:
    CmdBag(const std::u16string& caption, std::shared_ptr<Image> image, std::shared_ptr<Image> imageFocus,
           std::shared_ptr<Image> imageClick, IActionListener* listener, int action, ActionObject p);

    // The selected look is the pressed picture with a white caption; otherwise a blue caption.
    void Paint(MyGraphics& g, bool isSelect);
    using Command::Paint;
};
