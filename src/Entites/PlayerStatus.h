/*
 * Names the states of a character as inline constants, so sources that include it share one object
 * per text and a reference to one, as UpdateMovePoint holds, needs no copy.
 */
#pragma once
// The texts a character's status holds; statuses are compared by content.
#include <string>

struct PlayerStatus {
    static inline const std::u16string HEAD = u"head";
    static inline const std::u16string FLY = u"fly";
    static inline const std::u16string DEAD = u"dead";
    static inline const std::u16string START_DEAD = u"start_dead";
    static inline const std::u16string STAND = u"stand";
    static inline const std::u16string FALL = u"fall";
    static inline const std::u16string JUMP = u"jump";
    static inline const std::u16string RUN = u"run";
    static inline const std::u16string INJURE = u"injure";
    static inline const std::u16string ACTION = u"action";
};
