#pragma once
// The dialog an outdated client shows: this version may not play, so its button opens the web site
// and quits.
#include <string>

#include "Commands/IActionListener.h"

class UpdateDialog : public IActionListener {
public:
    static constexpr int ACTION_OPEN_URL = 2;

    // Shows the dialog with `info` over whatever is on screen.
    static void StartOKDlgOpenUrl(const std::u16string& info);

    void Perform(int idAction, const ActionObject& p) override;
};
