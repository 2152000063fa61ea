/*
 * Turns the numeric joining mode into its Vietnamese label.
 */
#include "Models/Team.h"

std::u16string Team::GetStrStatus() const {
    switch (status) {
        case 0: return u"Không khóa";
        case 1: return u"Đã khóa";
        default: return u"Tự động duyệt";
    }
}
