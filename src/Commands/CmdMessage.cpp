#include "Commands/CmdMessage.h"

#include <utility>

CmdMessage::CmdMessage(IActionListener* listener, int action, std::shared_ptr<Player> player, std::u16string message)
    : player(std::move(player)), message(std::move(message)) {
    actionListener = listener;
    actionId = action;
}
