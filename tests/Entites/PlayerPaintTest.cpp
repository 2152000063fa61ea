// A character's layers through the recording backend with a set clock: body, mount, bag, medal,
// name and markers in order, and the two auras.
#include <gtest/gtest.h>

#include "Commands/CmdTeamMember.h"
#include "Models/Team.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/RecordingRenderer.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Frames/Bag.h"
#include "Frames/Frame.h"
#include "Frames/FrameManager.h"
#include "Frames/Medal.h"
#include "Frames/Mount.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/TextCache.h"
#include "Items/Item.h"
#include "Items/ItemOption.h"
#include "Items/ItemOptionTemplate.h"
#include "Models/Clan.h"
#include "Screens/GameScreen.h"
#include "WorldFixture.h"
#include "TableFill.h"

namespace {

// Every icon is a picture 1 pixel high whose width tells its id apart.
class PlayerPaintTest : public WorldFixture {
protected:
    // The canvas size equals the backend's 1336 by 768 and the camera stands at 0,0, so a world
    // position is also the position in the recorded draw. The tests count on this when they
    // compare coordinates or place the character outside the view.
    void SetUp() override {
        WorldFixture::SetUp();
        GameCanvas::w = 1336;
        GameCanvas::h = 768;
        MyFont::Init();
        // Texts as text draws, not cached pictures, so the record names them.
        TextCache::Clear();
        // This switch is static, so TearDown turns it on again; otherwise later tests would run
        // without the cache.
        TextCache::SetEnabled(false);
        engine::Renderer::SetCurrent(&backend);
        Screen().cmx = 0;
        Screen().cmy = 0;
        // The height of 20 makes Drawn list the selection mark as "image", because an icon in
        // these tests is 1 pixel high.
        GameScreen::imgSelect = Picture(5, 20);
        player = std::make_shared<Player>();
        player->hp = 100;
        player->x = 300;
        player->y = 300;
        player->name = u"Kha";
        player->status = PlayerStatus::FALL;
    }
    // The renderer pointer is cleared first because the backend is a member of the fixture and
    // dies with it. The text cache and the graphic manager are shared between tests, so they are
    // put back as well.
    void TearDown() override {
        engine::Renderer::SetCurrent(nullptr);
        TextCache::SetEnabled(true);
        GraphicManager::ResetForTests();
        player.reset();
        WorldFixture::TearDown();
    }
    // The size goes both into the texture, which the backend records, and into the image's own w
    // and h.
    static std::shared_ptr<Image> Picture(int w, int h) {
        auto texture = engine::Texture::Create(w, h);
        texture->Commit();
        auto image = std::make_shared<Image>();
        image->texture = texture;
        image->w = w;
        image->h = h;
        return image;
    }
    // Makes icon id drawable; its picture is `width` pixels wide.
    void Icon(int id, int width) {
        GraphicManager::instance().images[id] = Picture(width, 1);
        // The reverse table lets Drawn and Where turn a recorded width back into an id. Widths
        // must differ within one test: a second icon of the same width would take over the entry
        // of the first.
        iconByWidth[width] = id;
    }
    // The icon is set on the frame directly, so a test can paint a body part without running the
    // status machine that normally picks the pose.
    static std::shared_ptr<Frame> FrameShowing(int icon, int dx = 0, int dy = 0) {
        auto t = std::make_shared<FrameTemplate>();
        t->dx = dx;
        t->dy = dy;
        auto f = std::make_shared<Frame>();
        f->template_ = t;
        f->icon = icon;
        return f;
    }
    // What was drawn: "icon N" for icons, "image" for other pictures, "text T" for texts.
    std::vector<std::string> Drawn() const {
        // Turns the backend's record into readable entries in draw order. The record grows until
        // ClearRecord, so a test that paints twice clears it in between.
        std::vector<std::string> out;
        for (const auto& d : backend.Draws()) {
            if (d.kind == engine::DrawKind::Texture) {
                auto it = iconByWidth.find(d.textureWidth);
                // Both the width and the height of 1 must match; a larger picture that happens to
                // be as wide as an icon is still listed as "image".
                out.push_back(it != iconByWidth.end() && d.textureHeight == 1 ? "icon " + std::to_string(it->second)
                                                                              : "image");
            } else if (d.kind == engine::DrawKind::Text) {
                // Repeated draws of one text directly after each other count once. The same text
                // after some other entry is listed again.
                if (out.empty() || out.back() != "text " + d.text) out.push_back("text " + d.text);
            }
        }
        return out;
    }
    // A later draw of the text overwrites the colour of an earlier one, so the result belongs to
    // the topmost draw. A text that was not drawn gives a default-constructed colour.
    engine::Color LastTextColour(const std::string& text) const {
        engine::Color colour;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Text && d.text == text) colour = d.color;
        return colour;
    }
    // The target rectangle of the first draw of an icon.
    engine::FRect Where(int id) const {
        for (const auto& d : backend.Draws()) {
            auto it = iconByWidth.find(d.textureWidth);
            if (d.kind == engine::DrawKind::Texture && it != iconByWidth.end() && it->second == id) return d.dst;
        }
        // ADD_FAILURE marks the test as failed but lets it go on, which a function with a return
        // value needs: the ASSERT macros can be used only where the function returns void.
        ADD_FAILURE() << "icon " << id << " not drawn";
        return {};
    }

    engine::RecordingRenderer backend{1336, 768};
    MyGraphics g;
    // Picture width to icon id, filled by Icon.
    std::map<int, int> iconByWidth;
    std::shared_ptr<Player> player;
};

// Gives one character every layer at once and compares the whole draw list, so an extra, missing
// or swapped layer fails. The icons are registered in another order than the one expected, which
// keeps the two from matching by accident.
TEST_F(PlayerPaintTest, LayersComeInTheirOrder) {
    Icon(1001, 11);  // head
    Icon(1002, 12);  // body
    Icon(1003, 13);  // mount behind
    Icon(1004, 14);  // bag on the back
    Icon(1005, 15);  // medal
    Icon(74, 16);    // flag 3
    player->head = FrameShowing(1001);
    player->body = FrameShowing(1002);
    auto mountTemplate = std::make_shared<MountTemplate>();
    mountTemplate->icons = {1003};
    // With layer 0 the mount's icon is expected first in the list, behind the bag and the body.
    mountTemplate->layer = 0;
    player->mount = std::make_shared<Mount>();
    player->mount->template_ = mountTemplate;
    player->mount->isStart = true;
    auto bag = std::make_shared<Bag>();
    bag->id = 5;
    bag->icons = {1004};
    player->bag = bag;
    auto medal = std::make_shared<Medal>();
    medal->id = 9;
    medal->icons = {1005};
    // The player holds a medal by its id, so the medal is registered under 9 before the player
    // refers to it.
    fill::Medal(9, medal);
    player->medal = 9;
    player->typeFlag = 3;
    player->clan = std::make_shared<Clan>();
    player->clan->name = u"Sen";
    // Being the own character's target brings the selection mark, the "image" entry between the
    // body and the name.
    me->playerFocus = player;

    player->Paint(g);
    // From back to front: mount, bag, head, body, selection mark, name, flag, clan name, medal.
    // The head comes before the body, so the body covers it where they overlap.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"icon 1003", "icon 1004", "icon 1001", "icon 1002", "image",
                                                 "text Kha", "icon 74", "text Sen", "icon 1005"}));
}

TEST_F(PlayerPaintTest, AFlyingBagComesInFrontAndCapsulesAndCullingPaintNothing) {
    Icon(1002, 12);
    Icon(1004, 14);
    player->body = FrameShowing(1002);
    auto bag = std::make_shared<Bag>();
    bag->icons = {1004};
    // The bag in the layer test leaves this flag alone and is drawn before the body; with the flag
    // set the order turns round.
    bag->isFly = true;
    bag->id = 3;
    player->bag = bag;
    player->medal = -1;
    player->Paint(g);
    auto drawn = Drawn();
    // Stops the test before the two index accesses if too little was drawn. Later entries, such as
    // the name, are left unchecked.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], "icon 1002");
    EXPECT_EQ(drawn[1], "icon 1004");

    backend.ClearRecord();
    // Inside the capsule neither the character nor its shadow may leave a draw, so both calls
    // share one check.
    player->isSpaceship = true;
    player->Paint(g);
    player->PaintShadow(g);
    EXPECT_TRUE(backend.Draws().empty());

    // The capsule flag is cleared first, so that the empty record below can come only from the
    // position.
    player->isSpaceship = false;
    // This gives x = 1737. With the camera at 0 the view ends at 1336, so the character stands 401
    // pixels beyond the right edge.
    player->x = 300 + 1336 + 101;
    player->Paint(g);
    EXPECT_TRUE(backend.Draws().empty());
}

TEST_F(PlayerPaintTest, NameColourTellsTheSide) {
    struct Case {
        int typePk;
        bool disciple;
        int bagId;
        // Points at the static font pointer itself, so the font is looked up when the case runs.
        std::shared_ptr<MyFont>* font;
    };
    // A plain character is white and a disciple blue. A typePk of 1 turns even a disciple red, 3
    // is red too, and a bag with id 0 gives red although typePk is 0. A bagId of -1 means no bag.
    const std::vector<Case> cases = {
        {0, false, -1, &MyFont::text_white}, {0, true, -1, &MyFont::text_blue}, {1, true, -1, &MyFont::text_red},
        {3, false, -1, &MyFont::text_red},   {0, false, 0, &MyFont::text_red},
    };
    for (const Case& c : cases) {
        backend.ClearRecord();
        player->typePk = c.typePk;
        player->isDisciple = c.disciple;
        // The player is shared by the cases, so the bag of an earlier one must go.
        player->bag.reset();
        if (c.bagId >= 0) {
            player->bag = std::make_shared<Bag>();
            player->bag->id = c.bagId;
        }
        player->PaintName(g);
        const engine::Color drawn = LastTextColour("Kha");
        // The same text in the expected font, for its colour as the backend receives it.
        backend.ClearRecord();
        (*c.font)->DrawString(g, u"Kha", 0, 0, 0);
        EXPECT_EQ(drawn, LastTextColour("Kha")) << c.typePk << " " << c.disciple << " " << c.bagId;
    }
}

// The listed member is another object than the painted player and shares only the id 55 with it,
// so a match shows that team mates are recognised by id.
TEST_F(PlayerPaintTest, TeamMatesOfTheOwnCharacterAreNamedInYellow) {
    auto own = std::make_shared<Player>();
    own->id = 1;
    own->team = std::make_shared<Team>();
    auto listed = std::make_shared<Player>();
    listed->id = 55;
    own->team->members.push_back(std::make_shared<CmdTeamMember>(listed));
    // Replaces the fixture's own character, since the team is looked up through the static
    // pointer.
    Player::me = own;
    struct Case {
        int id;
        int typePk;
        std::shared_ptr<MyFont>* font;
    };
    // Id 55 is in the team and gets yellow, 56 is a stranger and gets white. With typePk 1 the
    // team mate becomes red, so the fight colour goes before the team colour.
    for (const Case& c : {Case{55, 0, &MyFont::text_yellow}, Case{56, 0, &MyFont::text_white},
                          Case{55, 1, &MyFont::text_red}}) {
        backend.ClearRecord();
        player->id = c.id;
        player->typePk = c.typePk;
        player->PaintName(g);
        const engine::Color drawn = LastTextColour("Kha");
        backend.ClearRecord();
        (*c.font)->DrawString(g, u"Kha", 0, 0, 0);
        EXPECT_EQ(drawn, LastTextColour("Kha")) << c.id << " " << c.typePk;
    }
    // The pointer is static and would otherwise keep this character beyond the test body.
    Player::me.reset();
}

// The flag stands right of the name as the name is now: a new name moves it, frame after frame,
// and so does a new face for the name.
TEST_F(PlayerPaintTest, TheFlagFollowsTheNameAsItIsNow) {
    Icon(74, 22);
    player->typeFlag = 3;
    // Paints the name afresh on each call and finds the flag by its 22 by 1 picture. The result -1
    // means that no flag was drawn.
    const auto flagX = [this] {
        backend.ClearRecord();
        player->PaintName(g);
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Texture && d.textureWidth == 22 && d.textureHeight == 1) return d.dst.x;
        return -1.0f;
    };
    const auto width = [](const std::u16string& text) { return MyFont::text_white->GetWidth(text); };
    player->name = u"Kha";
    const float shortX = flagX();
    EXPECT_EQ(flagX(), shortX);
    player->name = u"Kha Sen Lụa";
    const float longX = flagX();
    // The name is centred on the character, so its right end, and the flag with it, moves by half
    // of the growth. Widths of 20 and 60, for example, would move the flag by 30 - 10 = 20.
    EXPECT_EQ(longX - shortX, static_cast<float>(width(u"Kha Sen Lụa") / 2 - width(u"Kha") / 2));
    // A second paint with the unchanged name must give the same place.
    EXPECT_EQ(flagX(), longX);
    // Red for a fighter: the red font shares the white one's face, so the width stays.
    player->typePk = 1;
    EXPECT_EQ(flagX(), longX);
}

// The extra icon beside the name depends on typePk first: with 2 the skull, icon 77, takes the
// place where typeFlag 3 would show icon 74.
TEST_F(PlayerPaintTest, SkullIconWinsOverTheFlagAndTheOwnNameHidesWhileTargetingACharacter) {
    Icon(77, 21);
    Icon(74, 22);
    player->typePk = 2;
    player->typeFlag = 3;
    player->PaintName(g);
    auto drawn = Drawn();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "icon 77"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "icon 74"), drawn.end());

    backend.ClearRecord();
    // Without the skull the flag value decides again, so the next check really tests the flag
    // table.
    player->typePk = 0;
    player->typeFlag = 9;  // beyond the flag table: nothing
    player->PaintName(g);
    drawn = Drawn();
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "icon 74"), drawn.end());

    backend.ClearRecord();
    me->x = 300;
    me->y = 300;
    me->name = u"Me";
    // The own name disappears while a character is targeted and returns once the target is
    // dropped.
    me->playerFocus = player;
    me->PaintName(g);
    EXPECT_TRUE(Drawn().empty());
    me->playerFocus.reset();
    me->PaintName(g);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"text Me"}));
}

TEST_F(PlayerPaintTest, PowerAuraShowsAfterStandingStillByLevelBand) {
    // Widths run from 100 for icon 600 to 135 for icon 635, which the expected x below uses.
    for (int id = 600; id <= 635; ++id) Icon(id, 100 + id - 600);
    struct Case {
        int level;
        int icon;
        int dx, dy;
    };
    for (const Case c : {Case{35, 612, -5, 15}, Case{45, 616, 0, 25}, Case{5, 600, 0, 15}, Case{85, 630, 0, 0}}) {
        backend.ClearRecord();
        player->level = c.level;
        player->dir = 1;
        // The animation starts at its first frame, with the frame time set to now, so that each
        // level band shows a known icon.
        player->indexEffect = 0;
        player->tTimeEffect = engine::Clock::NowMillis();
        // Painting while running restarts the standing timer. Without it the later cases would
        // inherit the time stood in the case before and show the aura too early.
        player->status = PlayerStatus::RUN;
        player->PaintEffectPower(g);
        player->status = PlayerStatus::STAND;
        // The wait is 1500 ms: after 1499 the record is still empty, and one more millisecond
        // brings the aura.
        engine::Clock::Advance(1499);
        player->PaintEffectPower(g);
        EXPECT_TRUE(backend.Draws().empty()) << c.level;
        engine::Clock::Advance(1);
        // The frame time is renewed because the 1500 ms just passed would otherwise move the
        // animation on to another frame.
        player->tTimeEffect = engine::Clock::NowMillis();
        player->PaintEffectPower(g);
        const engine::FRect at = Where(c.icon);
        const int width = 100 + c.icon - 600;
        // The picture is centred on x + dx and its bottom edge lies on y + dy. For level 35, icon
        // 612 is 112 wide: x is 300 - 5 - 56 = 239 and y is 300 + 15 - 1 = 314.
        EXPECT_EQ(at.x, 300 + c.dx - width / 2) << c.level;
        EXPECT_EQ(at.y, 300 + c.dy - 1) << c.level;
    }
    // Above the table's bands nothing is drawn.
    backend.ClearRecord();
    player->level = 95;
    player->PaintEffectPower(g);
    EXPECT_TRUE(backend.Draws().empty());
}

TEST_F(PlayerPaintTest, FusionFramesCycleEvery100MsWhateverTheStandingTimer) {
    for (int i = 0; i < 4; ++i) {
        Icon(3171 + i, 50 + i);
        Icon(2188 + i, 60 + i);
    }
    player->isFusion = true;
    // A running character has no aura from standing still, so what is painted here comes from the
    // fusion alone.
    player->status = PlayerStatus::RUN;
    player->tTimeEffect = engine::Clock::NowMillis();
    std::vector<std::string> seen;
    for (int step = 0; step < 5; ++step) {
        backend.ClearRecord();
        // One millisecond more than the frame time, so each step moves on by exactly one frame.
        engine::Clock::Advance(101);
        player->PaintEffectPower(g);
        // Only the first draw of a step is kept, which is the picture from the 3171 series.
        seen.push_back(Drawn().front());
    }
    // The first step already leaves frame 0, so the list begins at 3172; after 3174 the index
    // wraps to 3171.
    EXPECT_EQ(seen, (std::vector<std::string>{"icon 3172", "icon 3173", "icon 3174", "icon 3171", "icon 3172"}));
}

TEST_F(PlayerPaintTest, EquipmentAuraFollowsTheLowestUpgrade) {
    for (int id = 3000; id <= 3047; ++id) Icon(id, 200 + id - 3000);
    struct Case {
        std::vector<int> upgrades;  // -1: an empty slot
        int levelEquip;
        int icon;  // -1: nothing
    };
    // The reported level counts only with fewer than 8 entries: in the second case eight slots
    // exist, one of them empty, and the 16 in levelEquip does not help. In the last case the
    // search for the lowest begins at 16, so upgrades of 17 and 18 cannot raise the result.
    const std::vector<Case> cases = {
        {{12, 13, 14, 15, 16, 12, 12, 13}, 0, 3000},  // lowest 12: key 2
        {{12, 13, -1, 15, 16, 12, 12, 13}, 16, -1},   // an empty slot: none
        {{16, 16, 16}, 8, 3016},                      // fewer than 8 entries: the reported level, key 1
        {{}, 3, -1},                                  // below 4: none
        {{17, 18, 16, 16, 16, 16, 16, 16}, 0, 3024},  // starting from 16: key 4
    };
    for (const Case& c : cases) {
        backend.ClearRecord();
        player->itemsBody.clear();
        for (int u : c.upgrades) {
            if (u < 0) {
                // A null entry still takes up a slot, so the list keeps its length of 8.
                player->itemsBody.push_back(nullptr);
                continue;
            }
            auto item = std::make_shared<Item>();
            auto upgrade = std::make_shared<ItemOptionTemplate>();
            upgrade->id = Item::OPTION_UPGRADE;
            item->options.push_back(ItemOption(upgrade, u));
            player->itemsBody.push_back(item);
        }
        player->levelEquip = c.levelEquip;
        player->status = PlayerStatus::STAND;
        // The standing time is set back by the full 1500 ms instead of moving the clock, so the
        // aura is due at once.
        player->timeEffectEquip = engine::Clock::NowMillis() - 1500;
        player->indexEffectEquip = -1;
        player->tTimeEffectEquip = engine::Clock::NowMillis();
        player->PaintEffectEquip(g);
        const auto drawn = Drawn();
        if (c.icon == -1) {
            EXPECT_TRUE(drawn.empty()) << c.levelEquip;
        } else {
            ASSERT_EQ(drawn.size(), 1u) << c.levelEquip;
            EXPECT_EQ(drawn[0], "icon " + std::to_string(c.icon)) << c.levelEquip;
        }
    }
}

}  // namespace
