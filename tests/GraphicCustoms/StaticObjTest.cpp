/*
 * Checks that each named anchor equals the OR of its two alignment flags and also a fixed number,
 * so neither the flags nor the combinations can shift unnoticed. The flags are separate bits:
 * TOP_LEFT is 4 | 16 = 20.
 */
#include <gtest/gtest.h>

#include "GraphicCustoms/StaticObj.h"

namespace {

TEST(StaticObj, CombinationsAreTheOrOfTheirFlags) {
    using G = MyGraphics;
    struct Case {
        int value, flags, expected;
    } const cases[] = {
        {StaticObj::TOP_CENTER, G::HCENTER | G::TOP, 17},      {StaticObj::TOP_LEFT, G::LEFT | G::TOP, 20},
        {StaticObj::TOP_RIGHT, G::RIGHT | G::TOP, 24},         {StaticObj::BOTTOM_HCENTER, G::HCENTER | G::BOTTOM, 33},
        {StaticObj::BOTTOM_LEFT, G::LEFT | G::BOTTOM, 36},     {StaticObj::BOTTOM_RIGHT, G::RIGHT | G::BOTTOM, 40},
        {StaticObj::VCENTER_HCENTER, G::HCENTER | G::VCENTER, 3}, {StaticObj::VCENTER_LEFT, G::VCENTER | G::LEFT, 6},
        {StaticObj::VCENTER_RIGHT, G::VCENTER | G::RIGHT, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, c.flags);
        EXPECT_EQ(c.value, c.expected);
    }
}

}  // namespace
