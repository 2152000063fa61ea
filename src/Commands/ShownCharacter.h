#pragma once
// What a list row or a chat bubble reads of a character: the character answers it, so the rows
// read its current values when they paint without knowing the character's type. The world
// installs the two answers that need no character: the level a power reaches in the level table
// and the own character.
#include <atomic>
#include <cstdint>
#include <string>

#include "Commands/Shown.h"

class Player;
class ShownCharacter;

// A character as a row holds it.
using ShownPlayer = Shown<Player, ShownCharacter>;

class ShownCharacter {
public:
    virtual ~ShownCharacter() = default;
    virtual int ShownId() const = 0;
    virtual const std::u16string& ShownName() const = 0;
    // The gender picture's index (the server's value, unchecked).
    virtual int ShownGender() const = 0;
    virtual int64_t ShownPower() const = 0;
    // The level the server last gave the character.
    virtual int ShownLevel() const = 0;
    // The clan's name, null without a clan.
    virtual const std::u16string* ShownClanName() const = 0;
    // The PK state and the icon of the character's flag (-1 for none).
    virtual int ShownTypePk() const = 0;
    virtual int ShownFlagIcon() const = 0;
    // The chat avatar icon of the head frame, -1 without one.
    virtual int ShownChatIcon() const = 0;
    // The quantities of the items of that type in the character's bag, added up.
    virtual int CountInBag(int itemType) const = 0;

    // The level whose band holds the power, 0 before the world installs the table's reading.
    static int LevelOfPower(int64_t power) {
        int (*levelOf)(int64_t) = LevelReader().load(std::memory_order_acquire);
        return levelOf ? levelOf(power) : 0;
    }
    // The own character, null when there is none.
    static ShownPlayer Own() {
        ShownPlayer (*own)() = OwnReader().load(std::memory_order_acquire);
        return own ? own() : ShownPlayer();
    }
    // Installed once by the world's character.
    static void Install(int (*levelOf)(int64_t), ShownPlayer (*own)()) {
        LevelReader().store(levelOf, std::memory_order_release);
        OwnReader().store(own, std::memory_order_release);
    }

private:
    static std::atomic<int (*)(int64_t)>& LevelReader() {
        static std::atomic<int (*)(int64_t)> reader{nullptr};
        return reader;
    }
    static std::atomic<ShownPlayer (*)()>& OwnReader() {
        static std::atomic<ShownPlayer (*)()> reader{nullptr};
        return reader;
    }
};
