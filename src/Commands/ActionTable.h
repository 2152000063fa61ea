#pragma once
// A listener's actions: one row per action id, each a handler typed by the object it reads —
// nothing, a number (int), or an item, skill or player (ItemArg, SkillArg, PlayerArg). A row that
// reads nothing takes any control. A control whose object is of another kind than its row reads
// does nothing; the first such control of each id is logged.
#include <array>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Commands/ActionObject.h"
#include "Engine/Log.h"

template <class Owner>
class ActionTable {
public:
    // In the order of ActionObject's kinds, which names a row's kind in the log.
    using Handler = std::variant<void (*)(Owner&), void (*)(Owner&, int), void (*)(Owner&, ItemArg),
                                 void (*)(Owner&, SkillArg), void (*)(Owner&, PlayerArg)>;
    using Rows = std::vector<std::pair<int, Handler>>;

    // name leads the log lines; of two rows with one id, the first holds.
    ActionTable(std::string name, const std::vector<Rows>& families) : name_(std::move(name)) {
        for (const Rows& family : families)
            for (const auto& [id, handler] : family) rows_.emplace(id, handler);
    }

    // Runs id's row on owner with the control's object; an id without a row does nothing.
    void Run(Owner& owner, int id, const ActionObject& object) const {
        const auto found = rows_.find(id);
        if (found == rows_.end()) return;
        const Handler& handler = found->second;
        if (std::visit([&](auto fn) { return Call(fn, owner, object); }, handler)) return;
        if (!logged_.insert(id).second) return;
        engine::Log::Warning(name_ + ": action " + std::to_string(id) + " reads " + KindName(handler.index()) +
                             ", its control carries " + KindName(object.index()));
    }

private:
    static_assert(std::variant_size_v<Handler> == std::variant_size_v<ActionObject>);

    static bool Call(void (*fn)(Owner&), Owner& owner, const ActionObject&) {
        fn(owner);
        return true;
    }
    template <class Arg>
    static bool Call(void (*fn)(Owner&, Arg), Owner& owner, const ActionObject& object) {
        using Value = std::remove_cvref_t<Arg>;
        const Value* value = std::get_if<Value>(&object);
        if (!value) return false;
        // The handler may remove the control that holds the object.
        const Value held = *value;
        fn(owner, held);
        return true;
    }
    static const char* KindName(std::size_t kind) {
        static constexpr std::array<const char*, std::variant_size_v<ActionObject>> names = {
            "nothing", "a number", "an item", "a skill", "a player"};
        return kind < names.size() ? names[kind] : "nothing";
    }

    std::string name_;
    std::map<int, Handler> rows_;
    // The ids whose refused control was logged already.
    mutable std::set<int> logged_;
};
