#pragma once
// Named command numbers of the game protocol. The other commands go by the names of the
// dispatcher's table (Controllers/Controller.cpp).
class MessageName {
public:
    static constexpr int CONNECT_SERVER = -128;  // key request and reply; the session's own
    static constexpr int VERSION_SOURCE = -127;
    static constexpr int DIALOG_OK = -126;
    static constexpr int UPDATE_DATA = -125;
    static constexpr int LOGIN = -124;  // request only
    static constexpr int START_CREATE_PLAYER_SCREEN = -123;
    static constexpr int CREATE_PALYER = -122;  // request only
    static constexpr int MAP_INFO = -121;
    static constexpr int ADD_MONSTER = -120;
    static constexpr int REMOVE_MONSTER = -119;
    static constexpr int INFO_PLAYER = -117;
    static constexpr int FINISH_LOAD_MAP = -115;  // request only
    static constexpr int NPC_CHAT = -91;
    static constexpr int ADD_ITEM_MAP = -81;
    static constexpr int REMOVE_ITEM_MAP = -80;
    static constexpr int ADD_NPC = -48;
    static constexpr int REMOVE_NPC = -47;
    static constexpr int UPDATE_CLAN_PART = -32;
    static constexpr int SET_POSITION_PLAYER = -28;
};
