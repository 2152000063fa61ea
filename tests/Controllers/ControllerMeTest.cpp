// The own character's full information: every well-formed message read to its end into the own
// character and the HUD's skill slots; a damaged one ends inside its guard with the login cover
// gone.
#include <gtest/gtest.h>

#include <string>

#include "Effects/EffectTime.h"
#include "Entites/Player.h"
#include "GameScreenFixture.h"
#include "Models/MapTemplate.h"
#include "Skills/Skill.h"
#include "Skills/SkillTemplate.h"

namespace {

// Sends the own character's full information through the dispatcher and inspects the two places it
// lands in, the static Player::me and the game screen. Apply returns the unread bytes, so 0 means
// the handler consumed exactly what the builder wrote. Cases start from world::TestCharacter and
// change one thing, most of them on a fixture rebuilt by hand. A message that fails is told from a
// complete one by isLockAction: the handler's last step clears it, so a flag still set shows that
// the end was not reached.
class OwnInfoTest : public GameScreenFixture {
protected:
    // The full information through the dispatcher; the bytes its handler left unread.
    int Apply(const world::CharacterData& me) {
        // Held in a local so that the reader's position can still be asked for after the handler
        // has returned.
        auto message = std::make_shared<Message>(int8_t{-109}, world::OwnFullInfo(me));
        controller->OnMessage(message);
        return message->reader()->Available();
    }
    std::shared_ptr<Skill> Slot(size_t i) { return screen().keySkills[i]->skill; }
};

// Sets only the template id; the other fields keep the defaults of world::SkillData.
world::SkillData SkillOf(int templateId) {
    world::SkillData skill;
    skill.templateId = templateId;
    return skill;
}

TEST_F(OwnInfoTest, EveryWellFormedMessageIsReadToItsEnd) {
    struct Case {
        const char* what;
        void (*change)(world::CharacterData&);
    };
    // The changes are lambdas without captures, which is what lets them convert to the plain
    // function pointer in Case.
    const std::vector<Case> cases = {
        {"the test character", [](world::CharacterData&) {}},
        {"a skill not learned carries no ready time", [](world::CharacterData& c) { c.skills[0].level = 0; }},
        {"a passive skill carries no ready time", [](world::CharacterData& c) { c.skills[0].isProactive = false; }},
        {"no skills, no keys, no effects",
         [](world::CharacterData& c) {
             c.skills.clear();
             c.keySkills.clear();
             c.effects.clear();
             c.selectedSkill = -1;
         }},
        {"six key skills", [](world::CharacterData& c) { c.keySkills = {2, 2, -1, 2, -1, 2}; }},
        {"jagged rows and several paints",
         [](world::CharacterData& c) {
             // Rows differ in length, one of them empty, so each must be read by its own count;
             // one length used for all rows would leave bytes over or run past the end.
             c.skills[0].dx = {{10}, {20, 30, 40}};
             c.skills[0].coolDown = {{}, {900}};
             c.skills[0].paints = {{u"30", 36}, {u"70", 37}, {u"100", 38}};
         }},
        {"long texts", [](world::CharacterData& c) { c.name = std::u16string(200, u'ư'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once and will run TearDown after the body, so tearing down
        // first keeps the calls paired.
        TearDown();
        SetUp();
        auto character = world::TestCharacter();
        c.change(character);
        EXPECT_EQ(Apply(character), 0);
        EXPECT_FALSE(Player::isLogin);
        EXPECT_EQ(Player::me->name, character.name);
    }
}

TEST_F(OwnInfoTest, TheCharacterAndTheHudTakeWhatIsSent) {
    // Planted only so that the empty table at the end proves the handler cleared it.
    Map::mapTemplates[4] = std::make_shared<MapTemplate>();
    // The flags and the remaining time start opposite to what is expected, otherwise the final
    // checks would pass without the handler doing anything.
    screen().isLockAction = screen().isHideMark = true;
    screen().TimeRemaining = 30;
    auto character = world::TestCharacter();
    character.skills = {SkillOf(2), SkillOf(5)};
    // The character owns skills 2 and 5, so 5 resolves, -1 is an empty key and 9 resolves to
    // nothing.
    character.keySkills = {5, -1, 9};
    character.selectedSkill = 5;
    character.effects = {{1, 60000}};
    Apply(character);
    const Player& me = *Player::me;
    EXPECT_EQ(me.id, 1001);
    EXPECT_EQ(me.power, 1500);
    EXPECT_EQ(me.maxHp, 500);
    EXPECT_EQ(me.hp, 450);
    EXPECT_EQ(screen().hp, 450);
    EXPECT_EQ(screen().mp, 200);
    EXPECT_EQ(me.potentialUpConstitution, 60);
    EXPECT_EQ(me.strikeBack, u"6%");
    EXPECT_EQ(me.xu, 9500);
    EXPECT_EQ(me.head, nullptr);
    ASSERT_EQ(me.skills.size(), 2u);
    // Slot 0 the skill of template 5, slot 1 empty, slot 2 names no own skill, 3 to 5 empty.
    EXPECT_EQ(Slot(0), me.skills[1]);
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(Slot(i), nullptr) << i;
    EXPECT_EQ(me.mySkill, me.skills[1]);
    ASSERT_EQ(me.effects.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<EffectTime>(me.effects[0]));
    EXPECT_FALSE(screen().isCanAutoPlay);
    EXPECT_FALSE(screen().isLockAction || screen().isHideMark);
    EXPECT_EQ(screen().TimeRemaining, 0);
    // An exact comparison, which needs a clock that stands still between the handler and this
    // line.
    EXPECT_EQ(screen().TimeEndRemaining, engine::Clock::NowMillis());
    // Every map template is sent again after a login.
    EXPECT_TRUE(Map::mapTemplates.empty());
}

TEST_F(OwnInfoTest, TheAutoTrainingPassEnablesAutoPlay) {
    auto effect = std::make_shared<EffectTimeTemplate>();
    effect->id = 14;
    EffectManager& looks = EffectManager::instance();
    // A copy of the tables is extended and moved back under the unchanged version.
    EffectManager::Tables tables = looks.Effects();
    tables.effectTemplates.Add(14, effect);
    looks.SetEffects(looks.VersionEffect(), std::move(tables));
    auto character = world::TestCharacter();
    character.effects = {{1, 1000}, {14, 5000}};
    Apply(character);
    EXPECT_TRUE(screen().isCanAutoPlay);
    // The second message lacks effect 14 and must switch auto-play off again, not merely leave it
    // alone.
    character.effects = {{1, 1000}};
    Apply(character);
    EXPECT_FALSE(screen().isCanAutoPlay);
}

TEST_F(OwnInfoTest, CumulativePaintWeightsBecomeTheirDifferences) {
    auto character = world::TestCharacter();
    // Cumulative 30, 70, 100 become weights 30, 40, 30 with a total of 100, so paint 37 covers 30
    // to 70. The picks lie 0.1 beside each border, which leaves the border values themselves open.
    character.skills[0].paints = {{u"30", 36}, {u"70", 37}, {u"100", 38}};
    Apply(character);
    const auto& paints = Player::me->skills.at(0)->paints;
    EXPECT_DOUBLE_EQ(paints.total, 100);
    EXPECT_EQ(paints.Pick(29.9), 36);
    EXPECT_EQ(paints.Pick(30.1), 37);
    EXPECT_EQ(paints.Pick(69.9), 37);
    EXPECT_EQ(paints.Pick(70.1), 38);
}

TEST_F(OwnInfoTest, AMessageThatCannotBeAppliedEndsInItsGuardWithTheCoverGone) {
    struct Case {
        const char* what;
        void (*change)(world::CharacterData&);
    };
    const std::vector<Case> cases = {
        {"seven key skills", [](world::CharacterData& c) { c.keySkills = {2, 2, 2, 2, 2, 2, 2}; }},
        {"a timed effect of no kind", [](world::CharacterData& c) { c.effects = {{77, 1000}}; }},
        {"a weight with a decimal comma", [](world::CharacterData& c) { c.skills[0].paints = {{u"1,5", 36}}; }},
        {"a weight that is no number", [](world::CharacterData& c) { c.skills[0].paints = {{u"mây", 36}}; }},
        {"a signed weight", [](world::CharacterData& c) { c.skills[0].paints = {{u"-5", 36}}; }},
        {"decreasing weights", [](world::CharacterData& c) { c.skills[0].paints = {{u"70", 36}, {u"30", 37}}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto character = world::TestCharacter();
        c.change(character);
        // Raised before the message, because a complete one would lower it.
        screen().isLockAction = true;
        Apply(character);
        EXPECT_FALSE(Player::isLogin);
        // The fields before the failure stay applied; the last step did not run.
        EXPECT_EQ(Player::me->id, 1001);
        EXPECT_TRUE(screen().isLockAction);
    }
}

TEST_F(OwnInfoTest, EveryTruncatedCopyEndsInItsGuardWithTheCoverGone) {
    const auto full = world::OwnFullInfo(world::TestCharacter());
    // The fixture is not rebuilt between cuts; only the lock is raised again, so each cut lands on
    // what the one before left.
    for (const auto& cut : wire::Truncations(full)) {
        SCOPED_TRACE(cut.size());
        screen().isLockAction = true;
        Dispatch(-109, cut);
        EXPECT_FALSE(Player::isLogin);
        EXPECT_FALSE(Player::isLoadingMap);
        // The message never reached its end: its last step did not run.
        EXPECT_TRUE(screen().isLockAction);
    }
}

}  // namespace
