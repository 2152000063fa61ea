/*
 * Checks that the level table survives a save and a load through the "level" record in Rms, and
 * that a damaged record leaves no levels and version -1. SetLevels writes the record and LoadLevel
 * reads it back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FrameFixture.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"
#include "Models/LevelManager.h"

namespace {

class LevelManagerTest : public FrameFixture {
protected:
    static LevelManager& levels() { return LevelManager::instance(); }
};

TEST_F(LevelManagerTest, TheLevelRecordRoundTripsAndABadOneLeavesAnEmptyTableWithVersionMinusOne) {
    levels().SetLevels(7, {{1, u"Tân thủ", 0}, {2, u"Tập sự", 3'000'000'000LL}});
    // Drops the table held in memory, so what LoadLevel shows next must come from the stored
    // record.
    LevelManager::ResetForTests();
    levels().LoadLevel();
    EXPECT_EQ(levels().VersionLevel(), 7);
    ASSERT_EQ(levels().Levels().size(), 2u);
    EXPECT_EQ(levels().Levels()[1], (Level{2, u"Tập sự", 3'000'000'000LL}));
    ASSERT_TRUE(levels().FindLevel(1));
    EXPECT_EQ(levels().FindLevel(1)->name, u"Tân thủ");

    // Every shorter prefix of the record fails whole.
    const auto whole = *Rms::Load("level");
    // Starts at 0, an empty record, and stops one byte short of the whole.
    for (size_t n = 0; n < whole.size(); ++n) {
        Rms::Save("level", std::vector<int8_t>(whole.begin(), whole.begin() + static_cast<long>(n)));
        levels().LoadLevel();
        EXPECT_EQ(levels().VersionLevel(), -1) << n;
        EXPECT_TRUE(levels().Levels().empty()) << n;
    }

    // A repeated id rejects the whole record.
    MyWriter writer;
    // Well formed up to the ids: both rows carry id 5.
    writer.writeByte(3);
    writer.WriteShort(2);
    for (int i = 0; i < 2; ++i) {
        writer.WriteShort(5);
        writer.WriteUTF(u"x");
        writer.WriteLong(1);
    }
    Rms::Save("level", writer.GetData());
    levels().LoadLevel();
    EXPECT_EQ(levels().VersionLevel(), -1);
    EXPECT_TRUE(levels().Levels().empty());
}

}  // namespace
