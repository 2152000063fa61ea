#pragma once
// The texts a monster's status holds; compared by content.
#include <string>

struct MonsterStatus {
    static inline const std::u16string MOVE = u"move";
    static inline const std::u16string ATTACK = u"attack";
    static inline const std::u16string INJURE = u"injure";
    static inline const std::u16string START_DEAD = u"start_dead";
    static inline const std::u16string DEAD = u"dead";
};
