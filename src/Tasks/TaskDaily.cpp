/*
 * Formats a daily task's progress as UTF-16 text, widening one by one the ASCII characters
 * std::to_string gives.
 */
#include "Tasks/TaskDaily.h"

namespace {
std::u16string Decimal(int value) {
    std::u16string text;
    for (char c : std::to_string(value)) text += static_cast<char16_t>(c);
    return text;
}
}  // namespace

std::u16string TaskDaily::ToString() const { return name + u" [" + Decimal(param) + u"/" + Decimal(maxParam) + u"]"; }
