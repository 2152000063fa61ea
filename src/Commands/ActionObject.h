#pragma once
// The object a control hands its listener with its action id: nothing, a number (an index, an
// id or a choice), or the item, skill or player the control stands for. A listener's row names
// the kind it reads with int or the argument types below.
#include <memory>
#include <variant>

class Item;
class Player;
class Skill;

using ActionObject =
    std::variant<std::monostate, int, std::shared_ptr<Item>, std::shared_ptr<Skill>, std::shared_ptr<Player>>;

using ItemArg = const std::shared_ptr<Item>&;
using SkillArg = const std::shared_ptr<Skill>&;
using PlayerArg = const std::shared_ptr<Player>&;
