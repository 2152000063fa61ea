/*
 * Checks the plain records: the text a Team gives for its status, and the values a Clan hands back
 * after its setters.
 */
#include <gtest/gtest.h>

#include "Models/Clan.h"
#include "Models/Team.h"

namespace {

TEST(Records, TeamStatusTexts) {
    Team team;
    struct Case {
        int status;
        std::u16string text;
    };
    // Only 0 and 1 have texts of their own here; -1 gets the same text as 2.
    for (const Case& c : {Case{0, u"Không khóa"}, Case{1, u"Đã khóa"}, Case{2, u"Tự động duyệt"},
                          Case{-1, u"Tự động duyệt"}}) {
        team.status = c.status;
        EXPECT_EQ(team.GetStrStatus(), c.text) << c.status;
    }
    EXPECT_TRUE(team.members.empty());
}

TEST(Records, ANewClanIsEmptyAndItsAccessorsKeepWhatTheyAreGiven) {
    Clan clan;
    EXPECT_TRUE(clan.GetMembers().empty());
    EXPECT_TRUE(clan.GetHistories().empty());
    EXPECT_EQ(clan.GetExp(), 0);
    clan.SetMaxMember(30);
    EXPECT_EQ(clan.GetMaxPlayer(), 30);
    // Too large for 32 bits, so a narrowing anywhere between setter and getter would show.
    clan.SetExp(5'000'000'000LL);
    EXPECT_EQ(clan.GetExp(), 5'000'000'000LL);
    clan.SetMaxExp(9'000'000'000LL);
    EXPECT_EQ(clan.GetMaxExp(), 9'000'000'000LL);
    clan.SetName(u"Hổ Xám");
    EXPECT_EQ(clan.GetName(), u"Hổ Xám");
    clan.SetHistories({u"a", u"b"});
    EXPECT_EQ(clan.GetHistories().size(), 2u);
}

}  // namespace
