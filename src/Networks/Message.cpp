/*
 * Keeps a command with one side of a payload: the constructors without a payload make only a
 * writer, the one with a payload only a reader. Reads on a message built for sending therefore
 * throw in In, while GetData on a received one gives an empty vector.
 */
#include "Networks/Message.h"

#include <stdexcept>

Message::Message() : Message(0) {}

// A command of 200 becomes -56.
Message::Message(int command) : id(static_cast<int8_t>(command)), dos(std::make_unique<MyWriter>()) {}

Message::Message(int8_t command) : id(command), dos(std::make_unique<MyWriter>()) {}

Message::Message(int8_t command, std::vector<int8_t> payload)
    : id(command), dis(std::make_unique<MyReader>(std::move(payload))) {}

std::vector<int8_t> Message::GetData() const { return dos ? dos->GetData() : std::vector<int8_t>{}; }

MyReader& Message::In() {
    if (!dis) throw std::logic_error("message has no payload to read");
    return *dis;
}

int8_t Message::ReadSByte() { return In().ReadSByte(); }
int16_t Message::ReadShort() { return In().ReadShort(); }
int32_t Message::ReadInt() { return In().ReadInt(); }
int64_t Message::ReadLong() { return In().ReadLong(); }
std::u16string Message::ReadUTF() { return In().ReadUTF(); }
bool Message::ReadBool() { return In().ReadBoolean(); }
