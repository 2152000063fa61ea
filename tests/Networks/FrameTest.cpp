/*
 * Pins down the bytes of a network frame and the key that mixes them. MessageFrame::Encode writes
 * the command, a two-byte length with the high byte first, and the payload; given a SessionKey, it
 * also XORs every byte, header included, with the key bytes in turn. The key keeps its place
 * between calls, so frames must be encoded in the order they are sent.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Networks/Message.h"
#include "Networks/MessageFrame.h"
#include "Networks/SessionKey.h"

namespace {

std::vector<int> Ints(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(Message, CommandKeepsLowEightBits) {
    // 130 does not fit a signed byte and wraps to 130 - 256 = -126.
    EXPECT_EQ(Message(130).id, -126);
    EXPECT_EQ(Message(static_cast<int8_t>(-114)).id, -114);
    EXPECT_EQ(Message().id, 0);
    EXPECT_TRUE(Message(-113).GetData().empty());

    Message received(-1, std::vector<int8_t>{0, 5, 1});
    EXPECT_EQ(received.ReadShort(), 5);
    EXPECT_EQ(received.ReadByte(), 1);
    EXPECT_THROW(received.ReadSByte(), std::out_of_range);
    EXPECT_THROW(Message(-1).ReadInt(), std::logic_error);  // a message to send has no reader
}

TEST(MessageFrame, UnmixedLayout) {
    // A null key leaves the frame unmixed, and an empty payload still gets its length bytes.
    EXPECT_EQ(Ints(MessageFrame::Encode(-113, {}, nullptr)), (std::vector<int>{143, 0, 0}));
    std::vector<int8_t> payload(300, 7);
    auto frame = MessageFrame::Encode(-124, payload, nullptr);
    ASSERT_EQ(frame.size(), 303u);
    EXPECT_EQ(frame[0], 132);
    // 300 is 1 * 256 + 44.
    EXPECT_EQ(frame[1], 1);
    EXPECT_EQ(frame[2], 44);
    EXPECT_EQ(frame[302], 7);
    // 65535 is the most two length bytes can hold; one more throws instead of wrapping to 0.
    EXPECT_EQ(MessageFrame::Encode(1, std::vector<int8_t>(65535), nullptr).size(), 65538u);
    EXPECT_THROW(MessageFrame::Encode(1, std::vector<int8_t>(65536), nullptr), std::length_error);
}

TEST(MessageFrame, LongFrameLength) {
    // Long lengths have three bytes, low byte first, each stored with 128 added modulo 256. A
    // stored 0 thus means 128, and {0, 0, 0} gives 128 + 128 * 256 + 128 * 65536 = 8421504.
    const std::vector<std::pair<std::vector<int>, int>> table = {
        {{128, 128, 128}, 0},       {{129, 128, 128}, 1},         {{128, 129, 128}, 256},
        {{128, 128, 129}, 65536},   {{0, 0, 0}, 8421504},         {{127, 127, 127}, 16777215},
    };
    for (const auto& [b, expected] : table)
        EXPECT_EQ(MessageFrame::LongLength(uint8_t(b[0]), uint8_t(b[1]), uint8_t(b[2])), expected);
    EXPECT_TRUE(MessageFrame::IsLong(-127));
    EXPECT_TRUE(MessageFrame::IsLong(-22));
    EXPECT_FALSE(MessageFrame::IsLong(-125));
}

TEST(SessionKey, ChainsTheReply) {
    // k0, k0^k1, k0^k1^k2
    SessionKey key = SessionKey::FromReply(std::vector<int8_t>{3, 0x11, 0x22, 0x44});
    EXPECT_EQ(key.key(), (std::vector<int8_t>{0x11, 0x33, 0x77}));

    // In order: no count, a count of zero, a negative count, and a count of 3 with two bytes
    // behind it.
    const std::vector<std::vector<int8_t>> bad = {{}, {0}, {-1, 1}, {3, 1, 2}};
    for (const auto& reply : bad) EXPECT_THROW(SessionKey::FromReply(reply), std::exception) << reply.size();
}

TEST(SessionKey, MixesAcrossFramesWithIndependentCursors) {
    SessionKey key = SessionKey::FromReply(std::vector<int8_t>{3, 0x11, 0x22, 0x44});  // 11 33 77
    // First frame: -113 with no payload: 8F 00 00, mixed with 11 33 77.
    EXPECT_EQ(Ints(MessageFrame::Encode(-113, {}, &key)), (std::vector<int>{0x8F ^ 0x11, 0x33, 0x77}));
    // Second frame continues the cursor: 0x9C 00 02 'a' 'b' with 11 33 77 11 33.
    EXPECT_EQ(Ints(MessageFrame::Encode(-100, std::vector<int8_t>{'a', 'b'}, &key)),
              (std::vector<int>{0x9C ^ 0x11, 0x00 ^ 0x33, 0x02 ^ 0x77, 'a' ^ 0x11, 'b' ^ 0x33}));
    // The two frames used 3 + 5 = 8 key bytes, and 8 % 3 = 2.
    EXPECT_EQ(key.curW, 2);
    // The receive cursor has not moved: the fourth byte received uses the first key byte again.
    EXPECT_EQ(key.curR, 0);
    EXPECT_EQ(key.ReadKey(0x11), 0x00);
    EXPECT_EQ(key.ReadKey(0x33), 0x00);
    EXPECT_EQ(key.ReadKey(0x77), 0x00);
    EXPECT_EQ(key.ReadKey(0x10), 0x01);
    EXPECT_EQ(key.curR, 1);
}

}  // namespace
