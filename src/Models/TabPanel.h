#pragma once
// One tab button of the panel's strip, and at the same time the identity of a panel type: each
// of the 32 types has one shared tab whose `type` is that type. Callers open the panel with a
// shared tab's type and test whether the current strip holds a given shared tab; a few tabs are
// made for one opening only (shop pages, the "Tin nhắn" and "Đệ tử" tabs).
#include <array>
#include <memory>
#include <string>

#include "Commands/Command.h"

class MyGraphics;

class TabPanel : public Command {
public:
    static constexpr int kTypeCount = 32;

    TabPanel() = default;
    TabPanel(std::u16string name, int type);

    // Draws the button; isSelect for the highlighted tab (white caption, 2 pixels lower).
    void Paint(MyGraphics& g, bool isSelect);
    using Command::Paint;

    std::u16string name;
    int type = 0;

    // The shared tab of each type, indexed by type.
    static const std::array<std::shared_ptr<TabPanel>, kTypeCount>& All();
    // Gives every shared tab its own name back (the server renames some for a session).
    static void ResetNames();
    static const std::shared_ptr<TabPanel>&tabInventory, &tabSkill, &tabUpgrade, &tabShop, &tabTask,
        &tabTaskOrther, &tabArea, &tabFriend, &tabEnemy, &tabTop, &tabMapSpaceship, &tabAchievement,
        &tabNotification, &tabTeam, &tabChatGlobal, &tabChatClan, &tabChatTeam, &tabChatPlayer, &tabTrade,
        &tabClanInfo, &tabClanMember, &tabViewPlayer, &tabSetting, &tabFlag, &tabChatServer, &tabMiniGame,
        &tabDisciple, &tabReward, &tabGift, &tabPlayerInMap, &tabSettingFocus, &tabPet;
};
