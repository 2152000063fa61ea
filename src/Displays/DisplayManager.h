#pragma once
// Holder of the one modal dialog.
#include <memory>

#include "Commons/SingleInstance.h"

class Dialog;

class DisplayManager : public SingleInstance<DisplayManager> {
public:
    DisplayManager();
    std::shared_ptr<Dialog> dialog;
};
