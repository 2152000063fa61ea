/*
 * Checks which clip SoundMn plays, at what volume, and when it stays silent, without any audio
 * device. A recording output takes the place of the real one: SoundMn loads its clips through it,
 * and each play or stop call arrives there as an event that the tests compare. The setting in
 * SoundManager and the flag isNotPlay decide whether a call gets that far, so the fixture builds
 * the setting, the output and the clips in a fixed order before each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Commons/Utils.h"
#include "Sounds/SoundManager.h"
#include "Sounds/SoundMn.h"
#include "Sounds/SoundOutput.h"
#include "Games/GameReset.h"

namespace {

// Carries the path it was loaded from, so that a play event can be traced back to its slot.
struct NamedClip : engine::AudioClip {
    explicit NamedClip(std::string p) : path(std::move(p)) {}
    std::string path;
};

// Records what reaches the shared source.
class RecordingOutput : public SoundOutput {
public:
    struct Event {
        std::string kind;  // "once", "loop" or "stop"
        std::string path;
        float volume = 0;
    };
    std::vector<Event> events;
    std::vector<std::string> loads;
    // Paths for which Load returns null, as if the file did not exist. The request is still noted
    // in loads.
    std::set<std::string> missing;

    std::shared_ptr<engine::AudioClip> Load(const std::string& path) override {
        loads.push_back(path);
        if (missing.count(path)) return nullptr;
        return std::make_shared<NamedClip>(path);
    }
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip, float volume) override {
        events.push_back({"once", Path(clip), volume});
    }
    void PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, float volume) override {
        events.push_back({"loop", Path(clip), volume});
    }
    void StopAll() override { events.push_back({"stop", "", 0}); }

private:
    static std::string Path(const std::shared_ptr<engine::AudioClip>& clip) {
        auto* named = dynamic_cast<NamedClip*>(clip.get());
        // A null clip or one of another type gives "?", which matches no expected path and so
        // fails the check without a crash.
        return named ? named->path : "?";
    }
};

class SoundMnTest : public ::testing::Test {
protected:
    // The output, with its missing path, has to be in place before Load, because Load fetches the
    // clips through it. The events are cleared last, so a test counts only what it causes itself.
    // One test also calls this by hand to start afresh between its parts.
    void SetUp() override {
        GameReset::ResetForTests();
        SoundManager::Create();
        output = std::make_shared<RecordingOutput>();
        output->missing.insert("Sounds/14");
        SoundMn::SetOutput(output);
        SoundMn::Load();
        output->events.clear();
    }
    void TearDown() override { GameReset::ResetForTests(); }
    std::shared_ptr<RecordingOutput> output;
};

TEST_F(SoundMnTest, LoadTakesTheTuneAndEverySlot) {
    // The tune comes first and then 27 slots, so slot i is found at position i + 1.
    ASSERT_EQ(output->loads.size(), 28u);
    EXPECT_EQ(output->loads[0], "Sounds/train");
    for (int i = 0; i < SoundMn::SLOT_COUNT; ++i) EXPECT_EQ(output->loads[i + 1], "Sounds/" + std::to_string(i));
    // A clip that fails to load leaves null in its own slot, and the slots after it are still
    // filled, up to the last one at 26.
    EXPECT_EQ(SoundMn::music[14], nullptr);
    EXPECT_NE(SoundMn::music[26], nullptr);
}

TEST_F(SoundMnTest, EachPlayOperationPlaysItsSlotAtItsVolume) {
    // A row names the operation, the slot it must play and the volume that must reach the output.
    struct Case {
        const char* name;
        std::function<void()> play;
        int slot;
        float volume;
    };
    // Several operations share a slot: running, falling and jumping all play MOVE and differ in
    // volume only, and OpenMenu uses the same slot as ButtonClose. The volume given to playerRun
    // is not passed on as it is, since 0.4 arrives as 0.2, while taitao, taitao2 and playSound
    // hand theirs through unchanged.
    const Case cases[] = {
        {"pickItem", SoundMn::pickItem, SoundMn::PICK_ITEM, 0.3f},
        {"playerRun", [] { SoundMn::playerRun(0.4f); }, SoundMn::MOVE, 0.2f},
        {"playerFall", SoundMn::playerFall, SoundMn::MOVE, 0.3f},
        {"playerJump", SoundMn::playerJump, SoundMn::MOVE, 0.1f},
        {"playerFly", SoundMn::playerFly, SoundMn::FLY, 0.5f},
        {"panelOpen", SoundMn::panelOpen, SoundMn::PANEL_OPEN, 0.5f},
        {"panelClick", SoundMn::panelClick, SoundMn::PANEL_CLICK, 0.5f},
        {"eatPeans", SoundMn::eatPeans, SoundMn::EAT_PEAN, 0.5f},
        {"velnariZorak", SoundMn::velnariZorak, SoundMn::VELNARI_ZORAK, 0.3f},
        {"druvaZorak", SoundMn::druvaZorak, SoundMn::DRUVA_ZORAK, 0.3f},
        {"explodeZorak", SoundMn::explodeZorak, SoundMn::EXPLODE_1, 0.3f},
        {"traidatZorak", SoundMn::traidatZorak, SoundMn::TRAIDAT_ZORAK, 1.0f},
        {"vespera", SoundMn::vespera, SoundMn::VESPERA, 1.0f},
        {"hoisinh", SoundMn::hoisinh, SoundMn::HOISINH, 0.5f},
        {"explode", SoundMn::explode, SoundMn::BIG_EXPLODE, 0.5f},
        {"velnariLazer", SoundMn::velnariLazer, SoundMn::VELNARI_LAZER, 0.3f},
        {"taitao2", [] { SoundMn::taitao2(0.7f); }, SoundMn::FIREWORK, 0.7f},
        {"airShip", SoundMn::airShip, SoundMn::AIR_SHIP, 1.0f},
        {"taitao", [] { SoundMn::taitao(0.6f); }, SoundMn::TAITAONANGLUONG, 0.6f},
        {"startExplode", SoundMn::startExplode, SoundMn::GONG, 1.0f},
        {"ButtonClose", SoundMn::ButtonClose, SoundMn::BUTTON_CLOSE, 0.5f},
        {"OpenMenu", SoundMn::OpenMenu, SoundMn::BUTTON_CLOSE, 0.5f},
        {"buttonClick", SoundMn::buttonClick, SoundMn::BUTTON_CLICK, 0.5f},
        {"OpenDialog", SoundMn::OpenDialog, SoundMn::OPEN_DIALOG, 0.5f},
        {"playSound", [] { SoundMn::playSound(SoundMn::MONSTER_ZORAK, 0.9f); }, SoundMn::MONSTER_ZORAK, 0.9f},
    };
    for (const auto& c : cases) {
        output->events.clear();
        c.play();
        // Exactly one event is expected, so an operation that also stopped the source or played a
        // second clip would fail here.
        ASSERT_EQ(output->events.size(), 1u) << c.name;
        EXPECT_EQ(output->events[0].kind, "once") << c.name;
        EXPECT_EQ(output->events[0].path, "Sounds/" + std::to_string(c.slot)) << c.name;
        EXPECT_FLOAT_EQ(output->events[0].volume, c.volume) << c.name;
    }
}

TEST_F(SoundMnTest, PunchAndKickDrawLowOrMedium) {
    // The fixed seed makes the 200 draws the same in every run, so the check that both clips occur
    // can't fail by chance.
    Utils::SeedRandom(3);
    for (bool isKick : {false, true}) {
        const int low = isKick ? SoundMn::LOW_KICK : SoundMn::LOW_PUNCH;
        const int medium = isKick ? SoundMn::MEDIUM_KICK : SoundMn::MEDIUM_PUNCH;
        std::set<std::string> slots;
        output->events.clear();
        for (int i = 0; i < 200; ++i) SoundMn::playerPunch(isKick);
        for (const auto& e : output->events) {
            EXPECT_FLOAT_EQ(e.volume, 1.0f);
            slots.insert(e.path);
        }
        EXPECT_EQ(output->events.size(), 200u);
        // The set must equal the pair: a third clip would make it too large, and a clip that was
        // never drawn would make it too small.
        EXPECT_EQ(slots, (std::set<std::string>{"Sounds/" + std::to_string(low), "Sounds/" + std::to_string(medium)}));
    }
}

TEST_F(SoundMnTest, SilentWhenOffUnsetOrUnloaded) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"setting off", [] { SoundManager::instance->isPlay = false; }},
        {"no setting yet", [] { SoundManager::ResetForTests(); }},
    };
    for (const auto& c : cases) {
        // Makes a new output and loads again, which undoes what the previous case arranged. The
        // event list is empty afterwards.
        SetUp();
        c.arrange();
        SoundMn::buttonClick();
        SoundMn::playSoundBgr();
        EXPECT_TRUE(output->events.empty()) << c.name;
        // Stopping does not depend on the setting. It reaches the output even when sound is off or
        // no setting exists yet.
        SoundMn::stopAll();
        ASSERT_EQ(output->events.size(), 1u) << c.name;
        EXPECT_EQ(output->events[0].kind, "stop") << c.name;
    }

    // Effects are held back by isNotPlay; the tune is not.
    SetUp();
    // The tune's loop is the only event expected, so the click before it was held back.
    SoundMn::isNotPlay = true;
    SoundMn::buttonClick();
    SoundMn::playSoundBgr();
    ASSERT_EQ(output->events.size(), 1u);
    EXPECT_EQ(output->events[0].kind, "loop");
    EXPECT_EQ(output->events[0].path, "Sounds/train");

    // A clip that did not load, ids outside the slots, and slots before Load play nothing.
    SetUp();
    // This is the slot whose clip the fixture reports as missing, so there is nothing to hand to
    // the output.
    SoundMn::playSound(SoundMn::HP_UP, 1.0f);
    SoundMn::playSound(-1, 1.0f);
    SoundMn::playSound(SoundMn::SLOT_COUNT, 1.0f);
    // An id outside the slots is ignored altogether. It does not even send the stop that a valid
    // slot would.
    SoundMn::stop(-1);
    SoundMn::stop(99);
    EXPECT_TRUE(output->events.empty());
    SoundMn::Reset();
    // The output is handed over again after the reset, so the silence that follows comes from the
    // empty slots and not from a missing output.
    SoundMn::SetOutput(output);
    SoundMn::buttonClick();
    SoundMn::stop(0);
    EXPECT_TRUE(output->events.empty());
}

TEST_F(SoundMnTest, EveryStopSilencesTheSharedSource) {
    // All sounds share one source, so stopping a single slot sends the same general stop as the
    // other two calls.
    for (const auto& stop : std::vector<std::function<void()>>{SoundMn::stopAll, SoundMn::stopSoundBgr,
                                                                [] { SoundMn::stop(SoundMn::BUTTON_CLICK); }}) {
        output->events.clear();
        stop();
        ASSERT_EQ(output->events.size(), 1u);
        EXPECT_EQ(output->events[0].kind, "stop");
    }
    // Reloading stops what the slots were playing first.
    output->events.clear();
    SoundMn::Load();
    // One stop is sent for each slot, including slot 14, which has no clip.
    EXPECT_EQ(output->events.size(), static_cast<size_t>(SoundMn::SLOT_COUNT));
}

}  // namespace
