#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Controllers/DataTables.h"
#include "Effects/EffectManager.h"
#include "Frames/FrameManager.h"
#include "IOs/MyReader.h"
#include "IOs/Rms.h"
#include "TestEnv.h"
#include "FrameFixture.h"
#include "Gate.h"
#include "TableFixtures.h"

namespace {

// The data-table thread replaces and saves the tables while the main thread walks and looks
// them up every tick.
class TableThreads : public FrameFixture {};

TEST_F(TableThreads, ReplacementsAndLookupsDoNotRace) {
    FrameManager& frames = FrameManager::instance();
    EffectManager& effects = EffectManager::instance();
    std::atomic<bool> done{false};
    std::thread collector([&] {
        for (int version = 0; version < 30; ++version) {
            OrderedTable<Bag> bags;
            auto bag = std::make_shared<Bag>();
            bag->id = 1;
            bag->icons = {version};
            bags.Add(1, bag);
            frames.SetBags(version, std::move(bags));
            OrderedTable<Medal> medals;
            auto medal = std::make_shared<Medal>();
            medal->id = 2;
            medal->icons = {1, 2};
            medals.Add(2, medal);
            frames.SetMedals(version, std::move(medals));
            EffectManager::Tables tables;
            tables.effectImages.Add(3, std::make_shared<EffectImage>(3, 0, 0, 10, std::vector<int>{version}));
            effects.SetEffects(version, std::move(tables));
        }
        done = true;
    });
    while (!done) {
        frames.Update();
        if (auto bag = frames.GetBag(1)) {
            EXPECT_EQ(bag->icons.size(), 1u);
        }
        frames.GetMedal(2);
        if (auto image = effects.FindEffectImage(3)) { EXPECT_EQ(image->icons.size(), 1u); }
    }
    collector.join();
    EXPECT_EQ(frames.VersionBag(), 29);
    EXPECT_EQ(frames.GetBag(1)->icons, std::vector<int>{29});
}

// A table's save that takes its time (a slow disk) holds up neither the main thread's tick and
// lookups nor a setting it writes meanwhile, and the new table is in use before its save ends.
TEST_F(TableThreads, ASlowTableSaveHoldsUpNeitherTheTickNorASetting) {
    constexpr int kBags = 9;
    const auto body = tablefixtures::ServerBody(kBags, 4);
    Gate disk;
    Rms::SetSaveHookForTests([&](const std::string& name) {
        if (name == tablefixtures::RecordName(kBags)) disk.Hold();
    });
    std::thread collector([&] {
        MyReader reader(body);
        DataTables::ReplaceFromServer(kBags, reader);
    });
    if (!disk.WaitUntilHeld()) {
        // Never leave the thread running: its save is let go before the case fails.
        disk.Release();
        collector.join();
        Rms::SetSaveHookForTests(nullptr);
        FAIL() << "the save never reached the disk";
    }

    FrameManager& frames = FrameManager::instance();
    const auto start = std::chrono::steady_clock::now();
    frames.Update();
    const auto bag = frames.GetBag(20);
    const int version = frames.VersionBag();
    Rms::SaveInt("isPlaySound", 1);
    const auto waited = std::chrono::steady_clock::now() - start;
    disk.Release();
    collector.join();
    Rms::SetSaveHookForTests(nullptr);

    EXPECT_LT(waited, std::chrono::milliseconds(500));
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->icons, (std::vector<int>{6100, 6101}));
    EXPECT_EQ(version, 4);
    EXPECT_EQ(Rms::LoadInt("isPlaySound"), 1);
    // Once the save has landed, the record holds the new table.
    tablefixtures::ResetOwner(kBags);
    tablefixtures::Load(kBags);
    EXPECT_EQ(FrameManager::instance().VersionBag(), 4);
    EXPECT_TRUE(FrameManager::instance().GetBag(21));
}

}  // namespace
