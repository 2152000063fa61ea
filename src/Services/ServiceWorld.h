#pragma once
// What the requests read of the world and show the player, from the floors above the services:
// the own character's state that decides whether a request may go, the numbers a request names of
// a target, a skill or an item, and the notice line and wait box that tell of a refusal. Filled
// where the session is given to the services. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

class Entity;
class Item;
class Skill;

class ServiceWorld {
public:
    // The own character's tutorial task: its id and step.
    struct TaskStep {
        int id = 0;
        int index = 0;
    };
    // What a request names of the one it aims at.
    struct Target {
        bool isPlayer = false;
        bool isMonster = false;
        int id = 0;
    };
    // A position the own character reports.
    struct Position {
        int x = 0;
        int y = 0;
    };

    virtual ~ServiceWorld() = default;

    // A notice on the notice line, of the notice line's types.
    virtual void Notice(const std::u16string& text, int type) = 0;
    virtual void ShowWait() = 0;
    // A login's account character arrives afresh: the own character is a new one.
    virtual void NewOwnCharacter() = 0;
    // The own character's task; nothing without the character or a task.
    virtual std::optional<TaskStep> OwnTask() const = 0;
    virtual bool InClan() const = 0;
    virtual bool InTeam() const = 0;
    // The area of the current map.
    virtual int AreaId() const = 0;
    // Whether the own character exists and is spent (no hit points, or dead).
    virtual bool OwnSpent() const = 0;
    // The own character's coins; nothing without the character.
    virtual std::optional<int64_t> OwnCoins() const = 0;
    // The own character's position when it is due to be reported (it moved since the last report
    // and stands where a move may be sent), taken as reported; nothing otherwise.
    virtual std::optional<Position> TakeMoveToReport() = 0;
    // Whether the own character's selected skill acts on the character alone.
    virtual bool SelectedSkillActsAlone() const = 0;
    // The template id of a skill; nothing for a skill without a template.
    virtual std::optional<int> SkillId(const Skill& skill) const = 0;
    virtual Target TargetOf(const Entity& target) const = 0;
    // The bag slot an item stands in.
    virtual int SlotOf(const Item& item) const = 0;
};
