/*
 * Splits a long press between two methods that share isClick and timeClick: PointerClicked stamps
 * the start of a press, and Paint measures the hold and opens the panel.
 */
#include "Commands/CmdChangeFocus.h"

#include "Commands/ScreenView.h"
#include "Commons/Utils.h"

CmdChangeFocus::CmdChangeFocus(const std::string& image, const std::string& imageFocus,
                               const std::string& imageClick, IActionListener* listener, int action, ActionObject p)
    : Command(image, imageFocus, imageClick, listener, action, std::move(p)) {}

bool CmdChangeFocus::PointerClicked(int px, int py) {
    if (isShow && x <= px && px <= x + w && y <= py && py <= y + h) {
        // Stamps only the first hit of a press, so repeated calls while it is held do not restart
        // the count: pressed at 5000, the panel opens at the first paint after 6000.
        if (!isClick) timeClick = Utils::CurrentTimeMillis();
        isClick = true;
        return true;
    }
    if (!isShow) isFocus = false;
    isClick = false;
    return false;
}

void CmdChangeFocus::Paint(MyGraphics& g) {
    Command::Paint(g);
    if (!isShow || !isClick || Utils::CurrentTimeMillis() - timeClick <= kHoldMillis) return;
    // The press is no longer marked, so its release performs nothing.
    isClick = false;
    if (ScreenView* screens = ScreenView::Current()) screens->OpenPanelOnPlayersInMap();
}
