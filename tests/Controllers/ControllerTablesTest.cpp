// The messages before the login: the server's version, the data tables and their version list,
// and the icons.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ControllerFixture.h"
#include "Commons/PlayerText.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Games/DataTables.h"
#include "GraphicCustoms/GraphicManager.h"
#include "IOs/Rms.h"
#include "Screens/ScreenManager.h"
#include "TableBytes.h"
#include "TableFixtures.h"
#include "Games/GameReset.h"

namespace {

// The result is -1, 0 or 1 for a pair that can be ordered, and no value when either text is not a
// version.
TEST(ControllerVersions, CompareSegmentBySegmentAsWholeNumbers) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        std::optional<int> order;
    };
    const Case cases[] = {
        {u"0.7.8", u"0.7.8", 0},
        {u"0.7.8", u"0.8.0", -1},
        {u"0.7.8", u"0.8", -1},
        {u"0.7.8", u"0.7.9", -1},
        {u"0.7.8", u"0.7.7", 1},
        {u"0.6.10", u"0.6.9", 1},
        {u"0.7.8", u"0.7.8.0", 0},
        {u"0.7.8", u"0.7.8.1", -1},
        {u"0.7.8", u"0.7", 1},
        {u"0.7.8", u"1", -1},
        {u"0.07.8", u"0.7.08", 0},
        {u"0.99999999999999999999", u"0.1", 1},
        {u"0.7.8", u"", std::nullopt},
        {u"0.7.8", u"abc", std::nullopt},
        {u"0.7.8", u"0..8", std::nullopt},
        {u"0.7.8", u"0.7.", std::nullopt},
        {u"0.7.8", u".7", std::nullopt},
        {u"0.7.8", u"0.7.8a", std::nullopt},
        {u"0.7.8", u" 0.7.8", std::nullopt},
        {u"0.7.8", u"-1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.b, c.b + std::char_traits<char16_t>::length(c.b)));
        EXPECT_EQ(Controller::CompareVersions(c.a, c.b), c.order);
        // Swapping the arguments must flip the sign. This is skipped without an order, as there is
        // no value to negate.
        if (c.order) {
            EXPECT_EQ(Controller::CompareVersions(c.b, c.a), -*c.order);
        }
    }
}

class ControllerTablesTest : public ControllerFixture {
protected:
    // The tables belong to owners that outlive a single test, so each one is reset both before and
    // after.
    void SetUp() override {
        ControllerFixture::SetUp();
        for (int i = 0; i < DataTables::COUNT; ++i) tablefixtures::ResetOwner(i);
    }
    void TearDown() override {
        for (int i = 0; i < DataTables::COUNT; ++i) tablefixtures::ResetOwner(i);
        ControllerFixture::TearDown();
    }

    // Builds the message as the handler expects it: one leading value for the table index, then
    // the body unchanged. The same command with -1 in that place carries the version list.
    static void SendTable(int index, const std::vector<int8_t>& body) {
        std::vector<int8_t> payload{static_cast<int8_t>(index)};
        payload.insert(payload.end(), body.begin(), body.end());
        Dispatch(MessageName::UPDATE_DATA, std::move(payload));
    }
    static bool Completed(int index) { return ServerManager::instance->isUpdateCompleted[static_cast<size_t>(index)]; }
    // A missing record comes back as an empty vector, so a comparison fails with a readable
    // difference and nothing has to be unwrapped.
    static std::vector<int8_t> Record(int index) {
        return Rms::Load(tablefixtures::RecordName(index)).value_or(std::vector<int8_t>{});
    }
    static Dialog& TheDialog() { return *DisplayManager::instance().dialog; }
};

// The server's version is weighed against the client's own. Equal or older leads to the login,
// newer to the update dialog, and an unreadable text to neither.
TEST_F(ControllerTablesTest, TheServerVersionOpensTheLoginOrAsksForAnUpdate) {
    enum Outcome { LOGIN, UPDATE, NOTHING };
    struct Case {
        const char16_t* version;
        Outcome outcome;
    };
    const Case cases[] = {
        {u"0.7.8", LOGIN},   {u"0.7.7", LOGIN},  {u"0.6.10", LOGIN}, {u"0.7", LOGIN},   {u"0.7.8.0", LOGIN},
        {u"0.8.0", UPDATE},  {u"0.8", UPDATE},   {u"0.7.10", UPDATE}, {u"1", UPDATE},   {u"0.7.8.1", UPDATE},
        {u"", NOTHING},      {u"abc", NOTHING},  {u"0..8", NOTHING},  {u"0.8b", NOTHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version, c.version + std::char_traits<char16_t>::length(c.version)));
        // Each round starts over, since a login screen or dialog left from the previous version
        // would satisfy the checks of the next.
        GameReset::ResetForTests();
        main = Main();
        for (int i = 0; i < 10; ++i) main.OnFixedTick();
        // The wait dialog is put up first, so that finding it gone proves the handler removed it,
        // even for a version it could not read.
        InfoDlg::ShowWait();
        MyWriter w;
        w.WriteUTF(c.version);
        Dispatch(MessageName::VERSION_SOURCE, w.GetData());
        EXPECT_FALSE(InfoDlg::IsLock());
        auto* screens = ScreenManager::instance;
        // One comparison covers both directions: the login screen must be current for LOGIN and
        // must not be for the other two.
        EXPECT_EQ(screens->currentScreen == static_cast<MyScreen*>(screens->loginScreen.get()), c.outcome == LOGIN);
        EXPECT_EQ(TheDialog().isShow, c.outcome == UPDATE);
        if (c.outcome == LOGIN) {
            ASSERT_EQ(Sent().size(), 1u);
            // Reaching the login at once sends a single request, whose -1 asks for the version
            // list and not for a table.
            EXPECT_EQ(Sent()[0], std::make_pair(static_cast<int>(MessageName::UPDATE_DATA), std::vector<int8_t>{-1}));
        } else {
            EXPECT_TRUE(Sent().empty());
        }
        if (c.outcome == UPDATE) {
            // The dialog keeps its text split into lines, so they are joined before the search.
            std::u16string shown;
            for (const auto& line : TheDialog().info) shown += line;
            EXPECT_NE(shown.find(u"phiên bản mới"), std::u16string::npos);
        }
    }
}

TEST_F(ControllerTablesTest, EveryTableIsStoredAsSentAndLoadsBackEqual) {
    // The loop indexes this list by table number, so a table added without its written body must
    // stop the test here.
    ASSERT_EQ(tablebytes::All().size(), static_cast<size_t>(DataTables::COUNT));
    for (int i = 0; i < DataTables::COUNT; ++i) {
        SCOPED_TRACE("table " + std::to_string(i));
        // A body written out byte by byte, not by the table's own writer: the record holds what
        // was sent, the table every field in its place.
        const tablebytes::Table& written = tablebytes::All()[static_cast<size_t>(i)];
        SendTable(i, written.body);
        EXPECT_TRUE(Completed(i));
        // The record is turned back into the form of a body before comparing, as the two are not
        // laid out the same.
        EXPECT_EQ(tablefixtures::RecordToBody(i, Record(i)), written.body);
        written.expectHeld();
        // The fixture's table, as the owner's writer builds it.
        const auto body = tablefixtures::ServerBody(i, 40 + i);
        SendTable(i, body);
        EXPECT_TRUE(Completed(i));
        // Each table gets its own version, 40 for table 0, 43 for table 3, so a version stored
        // under the wrong table would be noticed.
        EXPECT_EQ(DataTables::StoredVersion(i), 40 + i);
        const auto stored = Record(i);
        EXPECT_EQ(tablefixtures::RecordToBody(i, stored), body);
        // A fresh owner reads the record back to the same table: saved again, it is the same record.
        tablefixtures::Load(i);
        EXPECT_EQ(DataTables::StoredVersion(i), 40 + i);
        tablefixtures::Save(i);
        // Loading and saving again must give the same bytes. A field that is written but not read
        // back, or the reverse, breaks this equality.
        EXPECT_EQ(Record(i), stored);
    }
}

// A table is replaced whole or not at all: memory, version and record must agree after any failed
// body, or the client would report a version whose data it lacks.
TEST_F(ControllerTablesTest, ABodyCutAnywhereLeavesTheOldTableItsVersionAndItsRecord) {
    for (int i = 0; i < DataTables::COUNT; ++i) {
        SCOPED_TRACE("table " + std::to_string(i));
        // The new body has version 9 and the old table 5, so a cut that slipped through would be
        // seen in the stored version.
        const auto body = tablefixtures::ServerBody(i, 9);
        // The old table: the fixture's entries under version 5.
        tablefixtures::Fill(i, 5);
        tablefixtures::Save(i);
        const auto old = Record(i);
        // Runs from an empty body, where only the table index is sent, up to one byte short of the
        // whole.
        for (size_t length = 0; length < body.size(); ++length) {
            SendTable(i, std::vector<int8_t>(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length)));
            // ASSERT stops at the first bad length; otherwise one mistake would be reported again
            // for each length after it.
            ASSERT_EQ(DataTables::StoredVersion(i), 5) << "cut at " << length;
            ASSERT_FALSE(Completed(i)) << "cut at " << length;
            ASSERT_EQ(Record(i), old) << "cut at " << length;
        }
        // What the owner holds in memory is the old table too: saving it gives the old record.
        tablefixtures::Save(i);
        EXPECT_EQ(Record(i), old);
        // After all those failures the complete body must still be accepted, so no cut may leave
        // the table blocked.
        SendTable(i, body);
        EXPECT_TRUE(Completed(i));
        EXPECT_EQ(DataTables::StoredVersion(i), 9);
    }
}

TEST_F(ControllerTablesTest, TheVersionListAsksForExactlyTheStaleTables) {
    for (int i = 0; i < DataTables::COUNT; ++i) {
        tablefixtures::Fill(i, 2);
    }
    // The list is -1, then the image version 6, then one version for each table in index order.
    // Table 4 is announced with 3 and the others with the 2 they already hold.
    std::vector<int8_t> list{-1, 6};
    for (int i = 0; i < DataTables::COUNT; ++i) list.push_back(i == 4 ? 3 : 2);
    Dispatch(MessageName::UPDATE_DATA, list);
    EXPECT_EQ(GraphicManager::instance().versionImage.load(), 6);
    ASSERT_EQ(Sent().size(), 1u);
    // One request goes out and its payload is just the stale index.
    EXPECT_EQ(Sent()[0], std::make_pair(static_cast<int>(MessageName::UPDATE_DATA), std::vector<int8_t>{4}));
    // A table that is already current counts as completed at once, without being sent; table 4
    // must wait for its data.
    for (int i = 0; i < DataTables::COUNT; ++i) EXPECT_EQ(Completed(i), i != 4) << i;
    EXPECT_FALSE(ServerManager::instance->IsUpdateCompleted());

    // The table arrives: every flag is set.
    SendTable(4, tablefixtures::ServerBody(4, 3));
    EXPECT_TRUE(ServerManager::instance->IsUpdateCompleted());
    // A sub-command that is neither a table nor the list changes nothing.
    Dispatch(MessageName::UPDATE_DATA, {11, 1, 0});
    Dispatch(MessageName::UPDATE_DATA, {-2, 1, 0});
    EXPECT_TRUE(ServerManager::instance->IsUpdateCompleted());
    // Still the single request for table 4: neither its arrival nor the two odd sub-commands
    // caused another.
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ControllerTablesTest, AnIconIsKeptAndCachedOnlyWhenAllItsBytesArrived) {
    // The image version is part of the key under which icons are cached, so the lookups below use
    // the same 7.
    GraphicManager::instance().versionImage = 7;
    struct Case {
        const char* name;
        int declared;
        int present;
        bool kept;
    };
    // An icon is kept when its declared size is positive and no larger than what follows. "bytes
    // to spare" declares 3 of 6 and is kept; "short by one" declares 6 with 5 there and is
    // refused. The huge size has to be refused before anything is allocated or added up from it.
    const Case cases[] = {
        {"whole", 6, 6, true},
        {"bytes to spare", 3, 6, true},
        {"short by one", 6, 5, false},
        {"size past any payload", 0x7FFFFFFF, 4, false},
        {"negative size", -1, 4, false},
        {"no bytes", 0, 0, false},
    };
    // Each case gets its own id, from 301 on, so an icon kept earlier cannot answer for a refused
    // one.
    int id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        MyWriter w;
        w.WriteShort(id);
        w.WriteInt(c.declared);
        std::vector<int8_t> bytes;
        // Gives distinct bytes, some of them negative: 1, 38, 75, 112, then 149 and 186 wrapping
        // to -107 and -70. A shifted or shortened copy would differ.
        for (int b = 0; b < c.present; ++b) bytes.push_back(static_cast<int8_t>(b * 37 + 1));
        w.write(bytes);
        Dispatch(-22, w.GetData());
        EXPECT_EQ(GraphicManager::instance().HasIconData(id), c.kept);
        const auto cached = Rms::LoadIcon(7, id);
        EXPECT_EQ(cached.has_value(), c.kept);
        if (c.kept && cached) {
            // Exactly the declared bytes are cached; the spare ones are dropped.
            EXPECT_EQ(*cached, std::vector<int8_t>(bytes.begin(), bytes.begin() + c.declared));
        } else {
            // Nothing stands in for the refused icon: drawing it asks the server again.
            const size_t asked = TheSession().IconRequestCount();
            GraphicManager::instance().CreateImage(id);
            EXPECT_EQ(TheSession().IconRequestCount(), asked + 1);
        }
    }
}

TEST_F(ControllerTablesTest, AnIconAgainReplacesItsBytesAndItsRecord) {
    GraphicManager::instance().versionImage = 2;
    // The second icon is shorter than the first. If the old bytes were overwritten in place, a
    // trailing 3 would remain.
    for (const std::vector<int8_t>& bytes : {std::vector<int8_t>{1, 2, 3}, std::vector<int8_t>{9, 8}}) {
        MyWriter w;
        w.WriteShort(55);
        w.WriteInt(static_cast<int>(bytes.size()));
        w.write(bytes);
        Dispatch(-22, w.GetData());
        EXPECT_EQ(Rms::LoadIcon(2, 55), bytes);
    }
    // Both messages used id 55, so one entry in memory shows a replacement and not an addition.
    EXPECT_EQ(GraphicManager::instance().IconDataCount(), 1u);
}

}  // namespace
