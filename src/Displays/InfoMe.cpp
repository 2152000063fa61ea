#include "Displays/InfoMe.h"

#include <deque>
#include <utility>

namespace {
std::deque<std::pair<std::u16string, int>>& Pending() {
    static std::deque<std::pair<std::u16string, int>> pending;
    return pending;
}
}  // namespace

void InfoMe::addInfo(const std::u16string& text, int type) { Pending().emplace_back(text, type); }
void InfoMe::update() {}
void InfoMe::Paint(MyGraphics&) {}
bool InfoMe::isEmpty() { return Pending().empty(); }
