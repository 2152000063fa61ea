/*
 * Exercises the icon manager from a missed draw through a server request, received bytes and
 * decoding to the picture on screen. A draw of an absent icon leaves a request on the session,
 * bytes handed in wait under their id, and a later draw or CreateImage turns them into an image.
 * The fixture ties the manager, the service and the counted session together, so tests read
 * requests from the session and pictures from the recording backend. Time moves only through the
 * engine clock's Advance.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Engine/PictureEncoder.h"
#include "GraphicCustoms/StaticObj.h"
#include "IOs/Rms.h"
#include "GraphicCustoms/IconStore.h"
#include "WidgetFixture.h"

namespace {

class GraphicManagerTest : public WidgetFixture {
protected:
    // The manager must be given the same session that Requests() counts, so the requester is set
    // after the base set-up.
    void SetUp() override {
        WidgetFixture::SetUp();
        icons().SetIconRequester(session);
    }
    // A new session takes the icon requests from now on.
    void NewSession() {
        // Replacing the session drops its pending requests, so the count restarts at zero, while
        // the manager keeps its own request times. Tests use this to tell "already listed" from
        // "asked too recently".
        session = std::make_shared<Session>(nullptr);
        Service::session = session;
        icons().SetIconRequester(session);
    }
    // Looked up on each call instead of being stored, so code that runs after ResetForTests works
    // with the current instance.
    GraphicManager& icons() { return GraphicManager::instance(); }

    // PNG bytes of a w × h picture.
    static std::vector<int8_t> Png(int w, int h) {
        auto texture = engine::Texture::Create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) texture->SetPixel(x, y, 0xFF0000FFu);
        texture->Commit();
        const std::vector<uint8_t> bytes = engine::PictureEncoder::EncodePng(*texture);
        // The icon calls take signed bytes; the copy keeps the bit patterns, so the leading PNG
        // byte 0x89 is held as -119.
        return std::vector<int8_t>(bytes.begin(), bytes.end());
    }
    // Returns copies, so a result stays usable after the backend's record is cleared.
    std::vector<engine::RecordedDraw> Pictures() const {
        std::vector<engine::RecordedDraw> out;
        for (const auto& draw : backend.Draws())
            if (draw.kind == engine::DrawKind::Texture) out.push_back(draw);
        return out;
    }
    // Icon requests the session holds, served the way its second collector would.
    size_t Requests() const { return session->IconRequestCount(); }
};

TEST_F(GraphicManagerTest, AMissingIconIsAskedForAtMostOnceEveryFiveSeconds) {
    struct Step {
        int64_t advance;
        bool clearList;
        size_t requests;
    } const steps[] = {
        {0, false, 1},     // first miss: asked for
        {4999, true, 0},   // within 5 s: not again, even though the list was served
        {1, false, 1},     // 5 s after the request: asked again
        {5000, false, 1},  // already waiting in the list: not added twice
        {1, true, 0},      // its time was renewed by the previous draw
    };
    for (const Step& s : steps) {
        engine::Clock::Advance(s.advance);
        if (s.clearList) NewSession();
        // Three draws at the same clock time show that repeated misses add a single request.
        for (int i = 0; i < 3; ++i) icons().Draw(g, 77, 10, 10);
        EXPECT_EQ(Requests(), s.requests) << "after " << s.advance;
    }
    EXPECT_TRUE(Pictures().empty());
}

TEST_F(GraphicManagerTest, NoIconDrawsAndAsksNothing) {
    icons().Draw(g, -1, 10, 10);
    icons().Draw(g, -1, 10, 10, 45.0f);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_TRUE(icons().timeRequestIcons.empty());
    EXPECT_TRUE(backend.Draws().empty());
}

TEST_F(GraphicManagerTest, ReceivedBytesBecomeAnImageDrawnFromTheNextFrame) {
    ASSERT_TRUE(icons().SetIconData(5, Png(20, 10)));
    // The first draw after the bytes arrive only decodes them: it shows nothing, uses up the
    // waiting bytes and sends no request.
    icons().Draw(g, 5, 100, 100);
    EXPECT_TRUE(Pictures().empty());
    EXPECT_FALSE(icons().HasIconData(5));
    ASSERT_TRUE(icons().GetImage(5));
    EXPECT_EQ(Requests(), 0u);
    icons().Draw(g, 5, 100, 100);
    auto drawn = Pictures();
    ASSERT_EQ(drawn.size(), 1u);
    // The 20 x 10 icon starts at 100 - 20/2 = 90 across and 100 - 10/2 = 95 down.
    EXPECT_EQ(drawn[0].dst.x, 90);  // centred on (100, 100)
    EXPECT_EQ(drawn[0].dst.y, 95);
    // The record accumulates, so without clearing it the next check would find two pictures.
    backend.ClearRecord();
    icons().Draw(g, 5, 100, 100, 2, StaticObj::BOTTOM_HCENTER);
    drawn = Pictures();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].dst.x, 90);  // bottom centre at (100, 100), mirrored
    EXPECT_EQ(drawn[0].dst.y, 90);
    EXPECT_NE(drawn[0].flip, engine::FlipNone);
}

TEST_F(GraphicManagerTest, BytesThatDoNotDecodeAreDroppedAndAskedForAgainLater) {
    icons().Draw(g, 9, 0, 0);
    ASSERT_EQ(Requests(), 1u);
    NewSession();
    ASSERT_TRUE(icons().SetIconData(9, std::vector<int8_t>{1, 2, 3, 4, 5}));
    icons().Draw(g, 9, 0, 0);
    EXPECT_FALSE(icons().GetImage(9));
    EXPECT_FALSE(icons().HasIconData(9));
    // The five seconds run from the first request; the failed decode neither restarts nor shortens
    // the wait.
    engine::Clock::Advance(4999);
    icons().Draw(g, 9, 0, 0);
    EXPECT_EQ(Requests(), 0u);
    engine::Clock::Advance(1);
    icons().Draw(g, 9, 0, 0);
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(GraphicManagerTest, ACachedIconThatDoesNotDecodeIsFetchedFromTheServerInstead) {
    std::shared_ptr<IconStore> service = GraphicManager::IconService();
    ASSERT_TRUE(service->AddIconData(11, std::vector<int8_t>{9, 9, 9}));
    // Decoding fails here and marks icon 11, which is why the same bytes, accepted a moment ago,
    // are refused next.
    icons().CreateImage(11);
    EXPECT_FALSE(icons().GetImage(11));
    // The cache's copy is refused from now on, so the icon service asks the server.
    EXPECT_FALSE(service->AddIconData(11, std::vector<int8_t>{9, 9, 9}));
    // Good bytes from the server clear the mark and become the icon.
    ASSERT_TRUE(icons().SetIconData(11, Png(4, 4)));
    icons().CreateImage(11);
    EXPECT_TRUE(icons().GetImage(11));
    // The mark belongs to one id, so another icon is still accepted from the service.
    EXPECT_TRUE(service->AddIconData(12, Png(4, 4)));
}

TEST_F(GraphicManagerTest, IconBytesAreCappedInSizeAndCount) {
    EXPECT_FALSE(GraphicManager::IsIconSizeAllowed(0));
    EXPECT_FALSE(GraphicManager::IsIconSizeAllowed(-4));
    EXPECT_FALSE(GraphicManager::IsIconSizeAllowed(GraphicManager::MAX_ICON_BYTES + 1));
    EXPECT_TRUE(GraphicManager::IsIconSizeAllowed(GraphicManager::MAX_ICON_BYTES));
    EXPECT_FALSE(icons().SetIconData(1, std::vector<int8_t>(GraphicManager::MAX_ICON_BYTES + 1)));
    EXPECT_FALSE(icons().SetIconData(1, {}));
    // One byte is enough to be accepted, since content is not checked until decoding. The refused
    // calls above took no place, so ids from 0 upwards fill the store exactly to its cap.
    for (size_t i = 0; i < GraphicManager::MAX_WAITING_ICONS; ++i)
        ASSERT_TRUE(icons().SetIconData(static_cast<int>(i), std::vector<int8_t>{1}));
    EXPECT_FALSE(icons().SetIconData(-7, std::vector<int8_t>{1}));
    EXPECT_TRUE(icons().SetIconData(3, std::vector<int8_t>{2}));  // a replacement adds nothing
    EXPECT_EQ(icons().IconDataCount(), GraphicManager::MAX_WAITING_ICONS);
}

TEST_F(GraphicManagerTest, TheSessionsIconServiceAddsOnlyWhatIsNotThereYet) {
    icons().versionImage = 12;
    std::shared_ptr<IconStore> service = GraphicManager::IconService();
    EXPECT_EQ(service->VersionImage(), 12);
    EXPECT_TRUE(service->AddIconData(4, Png(8, 8)));
    // Refused because bytes for icon 4 are already waiting, though not yet decoded.
    EXPECT_FALSE(service->AddIconData(4, Png(8, 8)));
    icons().CreateImage(4);
    EXPECT_TRUE(icons().GetImage(4));
}

TEST_F(GraphicManagerTest, IconsFromTheCacheAreServedThroughTheSession) {
    icons().versionImage = 3;
    session->SetIconStore(GraphicManager::IconService());
    Rms::SaveIcon(3, 40, Png(6, 6));
    // Served on another thread, as the second collector does, while the main thread draws.
    std::atomic<bool> added{false};
    std::thread collector([&] { added = GraphicManager::IconService()->AddIconData(40, *Rms::LoadIcon(3, 40)); });
    // The main thread polls while the collector adds; a hundred tries may all finish before the
    // bytes arrive, so success is not required here.
    for (int i = 0; i < 100 && !icons().GetImage(40); ++i) icons().CreateImage(40);
    collector.join();
    EXPECT_TRUE(added);
    // After the join the bytes have been handed over, so this call makes the result certain if the
    // loop ended too early.
    icons().CreateImage(40);
    EXPECT_TRUE(icons().GetImage(40));
}

TEST_F(GraphicManagerTest, TheLowGraphicsSettingComesFromTheRecordStore) {
    struct Case {
        int stored;
        bool save;
        bool low;
    } const cases[] = {{1, true, true}, {0, true, false}, {2, true, false}, {0, false, false}};
    for (const Case& c : cases) {
        // Clearing removes the previous case's value; otherwise the last case would read a stored
        // 0 instead of a missing record.
        Rms::ClearAll();
        if (c.save) Rms::SaveInt("isLowGraphic", c.stored);
        // The reset comes before Init so that the setting is read afresh for each case. Only a
        // stored 1 turns low graphics on; 0, 2 and no record leave it off.
        GraphicManager::ResetForTests();
        icons().Init();
        EXPECT_EQ(icons().isLowGraphic, c.low) << c.stored;
    }
}

}  // namespace
