#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Effects/EffectManager.h"
#include "Frames/FrameManager.h"
#include "IOs/Rms.h"
#include "TestEnv.h"
#include "FrameFixture.h"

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

}  // namespace
