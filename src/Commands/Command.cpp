#include "Commands/Command.h"

#include "Commands/IActionListener.h"

void Command::PerformAction() {
    if (actionListener && actionId > 0) actionListener->Perform(actionId, _object);
}
