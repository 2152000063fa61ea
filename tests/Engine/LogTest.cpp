/*
 * Checks that line breaks inside a logged text are written as visible escapes, keeping one line
 * per entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Log.h"

TEST(Log, EveryEntryIsOneLineWhateverTheTextHolds) {
    testing::internal::CaptureStderr();
    engine::Log::Warning("first\nforged entry\r\nend");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "[warning] first\\nforged entry\\r\\nend\n");
}
