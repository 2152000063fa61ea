/*
 * Holds clan data as public fields with thin accessors over them. Nothing is validated, derived or
 * locked here, so a write through a setter and a direct write to the field have the same effect.
 */
#pragma once
// The clan a character belongs to: the own character's full record, or only what the server
// tells about another character's clan.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The forward declaration is enough for shared pointers; code that looks inside a member needs the
// full type.
class CmdClanMember;

class Clan {
public:
    int id = 0;
    std::u16string name;
    // The own character's role: 0 leader, 1 deputy, anything else an ordinary member.
    int roleId = 0;
    std::u16string slogan;
    std::u16string notification;
    std::u16string createTime;
    int64_t exp = 0;
    int level = 0;
    std::vector<std::u16string> histories;
    std::vector<std::shared_ptr<CmdClanMember>> members;
    int maxMember = 0;
    int64_t maxExp = 0;
    int64_t coin = 0;

    const std::u16string& GetName() const { return name; }
    void SetName(const std::u16string& value) { name = value; }
    void SetId(int value) { id = value; }
    // Stored unchecked. A new Clan holds 0, the leader's value, until a role is written.
    void SetRoleId(int value) { roleId = value; }
    const std::u16string& GetSlogan() const { return slogan; }
    void SetSlogan(const std::u16string& value) { slogan = value; }
    const std::u16string& GetNotification() const { return notification; }
    void SetNotification(const std::u16string& value) { notification = value; }
    const std::u16string& GetCreateTime() const { return createTime; }
    void SetCreateTime(const std::u16string& value) { createTime = value; }
    int64_t GetExp() const { return exp; }
    void SetExp(int64_t value) { exp = value; }
    int GetLevel() const { return level; }
    void SetLevel(int value) { level = value; }
    // Gives the live list, so changes made through the reference alter the clan itself.
    std::vector<std::shared_ptr<CmdClanMember>>& GetMembers() { return members; }
    // Taken by value and moved in: a caller that moves its vector avoids a copy, and the member
    // objects stay shared either way.
    void SetMembers(std::vector<std::shared_ptr<CmdClanMember>> clanMembers) { members = std::move(clanMembers); }
    std::vector<std::u16string>& GetHistories() { return histories; }
    void SetHistories(std::vector<std::u16string> value) { histories = std::move(value); }
    // Reads maxMember, the field SetMaxMember writes, despite the different name.
    int GetMaxPlayer() const { return maxMember; }
    void SetMaxMember(int maxPlayer) { maxMember = maxPlayer; }
    int64_t GetMaxExp() const { return maxExp; }
    void SetMaxExp(int64_t value) { maxExp = value; }
};
