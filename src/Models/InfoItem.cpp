/*
 * Moves the by-value text and font into the notice's fields.
 */
#include "Models/InfoItem.h"

#include <utility>

InfoItem::InfoItem(std::u16string s, std::shared_ptr<MyFont> f, int speed)
    : info(std::move(s)), f(std::move(f)), speed(speed) {}
