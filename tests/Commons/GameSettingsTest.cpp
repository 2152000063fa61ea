/*
 * Sets two environment variables to the same text and reads them back through their getters, one
 * giving a signed 64-bit timeout and the other a size. The getters have to look at the environment
 * on each call, because the cases change it within one process.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Commons/GameSettings.h"

namespace {

// A whole-number setting an operator writes by hand: only a whole number above 0 counts, anything
// else leaves the default in force.
TEST(GameSettingsTest, APositiveSettingTakesOnlyAWholeNumberAboveZero) {
    struct Case {
        const char* text;  // null: not set
        int64_t timeout;
        size_t queue;
    };
    const Case cases[] = {
        {nullptr, 30000, GameSettings::kReceiveQueueBytes},
        {"", 30000, GameSettings::kReceiveQueueBytes},
        {"1500", 1500, 1500},
        {"0", 30000, GameSettings::kReceiveQueueBytes},
        {"-5", 30000, GameSettings::kReceiveQueueBytes},
        {"12ms", 30000, GameSettings::kReceiveQueueBytes},
        {"abc", 30000, GameSettings::kReceiveQueueBytes},
        {"99999999999999999999999", 30000, GameSettings::kReceiveQueueBytes},
        {"18446744073709551615", INT64_MAX, 18446744073709551615u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "not set");
        for (const char* name : {"GAME_REPLY_TIMEOUT_MS", "GAME_RECEIVE_QUEUE_BYTES"}) {
            if (c.text)
                setenv(name, c.text, 1);
            else
                unsetenv(name);
        }
        // The last case, 2^64 - 1, fits the unsigned size but not the signed timeout, which stops
        // at INT64_MAX.
        EXPECT_EQ(GameSettings::ReplyTimeoutMs(), c.timeout);
        EXPECT_EQ(GameSettings::ReceiveQueueBytes(), c.queue);
    }
    // The environment belongs to the whole process, so values left here would reach later tests.
    unsetenv("GAME_REPLY_TIMEOUT_MS");
    unsetenv("GAME_RECEIVE_QUEUE_BYTES");
}

}  // namespace
