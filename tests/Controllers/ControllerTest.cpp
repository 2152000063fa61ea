// The dispatcher: the command table, the numbers that have no handler, and the guard.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <set>
#include <string>

#include "ControllerFixture.h"
#include "Dialogs/InfoDlg.h"
#include "Entites/Player.h"
#include "Screens/ScreenManager.h"

namespace {

// Requests only the client sends, and numbers no command uses.
const int kClientOnly[] = {-124, -122, -118, -115, -113, -110, -108, -97, -92, -90, -89, -88, -86,
                           -84,  -78,  -76,  -75,  -74,  -72,  -71,  -59, -49, -41, -37, -19};
// The first five lie between -127 and -15, the range of the routes, and are the 5 subtracted in
// the count below. The others fall outside that range.
const int kUnknown[] = {-103, -102, -58, -56, -36, -128, -14, 0, 1, 44, 127};

// Looks for the command as a whole number. A digit on either side or a minus in front rules a
// match out, so 58 is not found in "-58" or "580". A plain substring search would accept a line
// about another command.
bool Mentions(const std::string& line, int command) {
    const std::string number = std::to_string(command);
    for (size_t at = line.find(number); at != std::string::npos; at = line.find(number, at + 1)) {
        // The cast matters because isdigit is undefined for negative values, and bytes of
        // non-ASCII text can be negative as a char.
        const bool before = at == 0 || (!std::isdigit(static_cast<unsigned char>(line[at - 1])) && line[at - 1] != '-');
        const size_t end = at + number.size();
        const bool after = end == line.size() || !std::isdigit(static_cast<unsigned char>(line[end]));
        if (before && after) return true;
    }
    return false;
}

TEST(ControllerRoutes, EveryServerCommandHasOneEntryAndNoRequestHasAny) {
    std::set<int> seen;
    // Starts below the smallest signed byte, so the first entry passes. Since each command must
    // exceed the one before, duplicates are ruled out as well.
    int previous = -129;
    for (const auto& route : Controller::Routes()) {
        EXPECT_GT(route.command, previous) << route.name << ": the table is in command order, once each";
        previous = route.command;
        EXPECT_GE(route.command, -127) << route.name;
        EXPECT_LE(route.command, -15) << route.name;
        EXPECT_NE(route.handler, nullptr) << route.name;
        // Compares addresses, so the lookup must return the table's own entry and not a copy or a
        // neighbour.
        EXPECT_EQ(Controller::FindRoute(route.command), &route) << route.name;
        // The range -127 to -15 holds 113 numbers. Without the 25 requests and the 5 unused ones,
        // 83 must remain, so a forgotten command shows up in the count.
        seen.insert(route.command);
    }
    // The server's 83 commands: all of -127 to -15 but the requests and the unused numbers.
    EXPECT_EQ(seen.size(), 113u - std::size(kClientOnly) - 5u);
    for (int command : kClientOnly) EXPECT_EQ(Controller::FindRoute(command), nullptr) << command;
    for (int command : kUnknown) EXPECT_EQ(Controller::FindRoute(command), nullptr) << command;
}

class ControllerTest : public ControllerFixture {};

TEST_F(ControllerTest, ANumberWithoutHandlerLogsItOnceAndChangesNothing) {
    std::vector<int> numbers(std::begin(kClientOnly), std::end(kClientOnly));
    numbers.insert(numbers.end(), std::begin(kUnknown), std::end(kUnknown));
    MyScreen* screen = ScreenManager::instance->currentScreen;
    // With the wait dialog up, a message without a handler that took it down would be noticed.
    InfoDlg::ShowWait();
    for (int command : numbers) {
        SCOPED_TRACE(command);
        // A payload that any handler would read something from.
        const auto lines = LogLines([&] { Dispatch(command, {-1, 0, 0, 0, 5, 1, 2, 3}); });
        // Exactly one line: silence would hide an unexpected command, and more would mean it was
        // reported twice.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(Mentions(lines[0], command)) << lines[0];
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(ScreenManager::instance->currentScreen, screen);
        EXPECT_TRUE(InfoDlg::IsLock());
        EXPECT_FALSE(Player::isLoadingMap);
        EXPECT_FALSE(ServerManager::instance->IsUpdateCompleted());
        for (const auto& flag : ServerManager::instance->isUpdateCompleted) EXPECT_FALSE(flag.load());
    }
}

TEST_F(ControllerTest, AnUnknownOwnCharacterSubCommandIsLoggedOnceAndChangesNothing) {
    // The values lie on both sides of zero, so a sub-command read as unsigned would show: -100
    // would be logged as 156.
    for (int sub : {58, 99, 127, -100}) {
        SCOPED_TRACE(sub);
        const auto first = LogLines([&] { Dispatch(-109, {static_cast<int8_t>(sub), 1, 2, 3}); });
        ASSERT_EQ(first.size(), 1u) << testing::PrintToString(first);
        EXPECT_TRUE(Mentions(first[0], sub)) << first[0];
        // The repeat has a different payload and still logs nothing, so what is remembered is the
        // sub-command and not the message.
        EXPECT_TRUE(LogLines([&] { Dispatch(-109, {static_cast<int8_t>(sub)}); }).empty());
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ControllerTest, AFailingHandlerIsLoggedWithItsCommandAndTheNextMessageIsHandled) {
    MyWriter cut;
    cut.WriteShort(40);  // a version text of 40 bytes with none of them there
    const auto lines = LogLines([&] { Dispatch(MessageName::VERSION_SOURCE, cut.GetData()); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Mentions(lines[0], MessageName::VERSION_SOURCE)) << lines[0];
    // The failed read must leave the client on the splash screen, not halfway to the login.
    EXPECT_EQ(ScreenManager::instance->currentScreen, static_cast<MyScreen*>(ScreenManager::instance->splashScreen.get()));
    EXPECT_TRUE(Sent().empty());

    MyWriter good;
    good.WriteUTF(u"0.7.8");
    // The same command now succeeds, so the failure left nothing behind that blocks later
    // messages.
    Dispatch(MessageName::VERSION_SOURCE, good.GetData());
    EXPECT_EQ(ScreenManager::instance->currentScreen, static_cast<MyScreen*>(ScreenManager::instance->loginScreen.get()));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].first, MessageName::UPDATE_DATA);
}

TEST_F(ControllerTest, AFailureOfAnyKindIsCaught) {
    // A table number the reader is short of, an icon without its size: both end in the guard.
    for (int command : {MessageName::UPDATE_DATA, -22}) {
        SCOPED_TRACE(command);
        // With an empty payload the very first read fails, before the handler has anything to act
        // on.
        const auto lines = LogLines([&] { Dispatch(command, {}); });
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(Mentions(lines[0], command)) << lines[0];
    }
}

}  // namespace
