/*
 * Declares constant UTF-16 strings and small string arrays as static members, so a screen reads
 * them through the class name without an object. Only declarations stand here: each member needs
 * exactly one definition in a source file, and an array size changed here has to be changed there
 * too. The members are const, so no screen can alter a text for the others. A static initialiser
 * in another source file must not count on these strings being filled in yet.
 */
#pragma once
// The fixed interface texts that more than one screen uses: button captions, prompts of the
// login and registration screens, input titles of the panel and a few messages.
// An input is a pair: its title (which also tells the panel which input an answer belongs to)
// and the hint shown while the field is empty.
#include <array>
#include <string>

class PlayerText {
public:
    // The count is part of the type: valid indexes are 0 to 3, and operator[] does not check them.
    // A definition that lists fewer than four texts still compiles and leaves the rest empty.
    static const std::array<std::u16string, 4> DIES;
    static const std::u16string NOT_ENOUGH_MP;
    static const std::u16string saying;
    static const std::u16string miss;
    // Capitals keep this name apart from the C++ keyword delete, which could not be a member name.
    static const std::u16string DELETE;
    static const std::u16string CLOSE;
    static const std::u16string Area;
    static const std::u16string phone;
    static const std::u16string username;
    static const std::u16string pin;
    static const std::u16string pin_invalid_length;
    static const std::u16string confirm;
    static const std::u16string email;
    static const std::u16string password;
    static const std::u16string login;
    static const std::u16string request_password;
    static const std::u16string register_;  // "register" is a C++ keyword
    static const std::u16string PLEASEWAIT;
    static const std::u16string OK;
    static const std::u16string CANCEL;
    static const std::u16string goToWebForPassword;
    static const std::u16string userBlank;
    static const std::u16string emailBlank;
    static const std::u16string passwordBlank;
    static const std::u16string accTooShort;
    static const std::u16string accTooLong;
    static const std::u16string passTooShort;
    static const std::u16string passTooLong;
    static const std::u16string phoneInvalid;
    static const std::u16string emailInvalid;
    static const std::u16string plsCheckAcc;
    static const std::u16string ACCEPT;
    static const std::u16string NO;
    static const std::u16string back;
    static const std::u16string CONNECTING;
    static const std::u16string REGISTERING;
    static const std::u16string maychutathoacmatsong;
    static const std::u16string HAVE_NEW_VERSION;
    static const std::u16string SAVE_PASS;
    static const std::array<std::u16string, 3> PLAYER_DEFAULT;
    static const std::u16string player_name;
    static const std::u16string create_player;
    static const std::u16string char_name_blank;
    static const std::u16string char_name_short;
    static const std::u16string char_name_long;
    // Titles of panel inputs must differ from one another: an answer is matched by its title, so
    // two inputs sharing one could not be told apart.
    static const std::array<std::u16string, 2> input_pass_inventory;
    static const std::array<std::u16string, 2> input_point_skill;
    static const std::array<std::u16string, 2> input_xu_clan;
    static const std::array<std::u16string, 2> input_diamond_clan;
    static const std::array<std::u16string, 2> input_quantity_market;
    static const std::array<std::u16string, 2> input_money_market;
    static const std::array<std::u16string, 2> input_point_potential;
    static const std::array<std::u16string, 2> input_coin_trade;
    static const std::array<std::u16string, 2> input_slogan;
    static const std::array<std::u16string, 2> input_notification;
    static const std::array<std::u16string, 2> input_quantity_trade;
    static const std::array<std::u16string, 2> input_send_kc;
    // The chat inputs are single strings, not title and hint pairs, so they do not fit where an
    // array of two is expected.
    static const std::u16string input_chat_global;
    static const std::u16string input_chat_clan;
    static const std::u16string input_chat_team;
    static const std::u16string input_chat_player;
    static const std::u16string name_sell_market;
    static const std::array<std::u16string, 2> input_add_friend;
    static const std::array<std::u16string, 2> input_quantity_use;
};
