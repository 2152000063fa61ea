#pragma once
// Sets up the panel's own state where a test needs a state no message reaches by itself: lists
// longer than the adds keep them, a partner's offer before the partner locks, the shop's kind
// under another tab, the shown pet swapped under an open tab.
#include <memory>
#include <vector>

#include "Screens/Panel.h"

class PanelTestPeer {
public:
    using ChatRows = std::vector<std::shared_ptr<CmdMessage>>;
    static ChatRows& ChatGlobals(Panel& p) { return p.cmdChatGlobals; }
    static ChatRows& ChatClans(Panel& p) { return p.cmdChatClans; }
    static ChatRows& ChatTeams(Panel& p) { return p.cmdChatTeams; }
    static ChatRows& ChatServers(Panel& p) { return p.cmdChatServers; }
    static std::vector<std::shared_ptr<Item>>& ItemsPlayerTrade(Panel& p) { return p.itemsPlayerTrade; }
    static int& TypeShop(Panel& p) { return p.typeShop; }
    static std::shared_ptr<MonsterPet>& PetMenu(Panel& p) { return p.petMenu; }
};
