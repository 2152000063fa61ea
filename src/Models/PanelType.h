#pragma once
// The panel's 32 types, each the type of one shared tab of the strip. The values travel in the
// server's panel messages and index the panel's table of types, so they stay exactly as listed.
namespace PanelType {
enum Id : int {
    Inventory = 0,
    Skill = 1,
    Upgrade = 2,
    Shop = 3,
    Task = 4,
    TaskOrther = 5,
    Area = 6,
    Friend = 7,
    Enemy = 8,
    Top = 9,
    MapSpaceship = 10,
    Achievement = 11,
    Notification = 12,
    Team = 13,
    ChatGlobal = 14,
    ChatClan = 15,
    ChatTeam = 16,
    ChatPlayer = 17,
    Trade = 18,
    ClanInfo = 19,
    ClanMember = 20,
    ViewPlayer = 21,
    Setting = 22,
    Flag = 23,
    ChatServer = 24,
    MiniGame = 25,
    Disciple = 26,
    Reward = 27,
    Gift = 28,
    PlayerInMap = 29,
    SettingFocus = 30,
    Pet = 31,
};
inline constexpr int kCount = 32;
}  // namespace PanelType
