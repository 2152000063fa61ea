#pragma once
// One protocol message: a signed command byte and either a payload reader (received) or a
// payload writer (to send).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"

class Message {
public:
    Message();
    // Keeps the command's low 8 bits; an empty payload writer.
    explicit Message(int command);
    explicit Message(int8_t command);
    // A received message over its payload (moved in, not copied).
    Message(int8_t command, std::vector<int8_t> payload);

    // The written payload; empty when nothing was written.
    std::vector<int8_t> GetData() const;
    MyReader* reader() { return dis.get(); }
    MyWriter* writer() { return dos.get(); }

    // Payload reads, in wire order; each throws when the payload runs out.
    int8_t ReadSByte();
    int8_t ReadByte() { return ReadSByte(); }  // the same signed byte
    int16_t ReadShort();
    int32_t ReadInt();
    int64_t ReadLong();
    std::u16string ReadUTF();
    bool ReadBool();
    int32_t readInt3Byte() { return ReadInt(); }  // four bytes, despite the name
    void cleanup() {}

    int8_t id = 0;
    std::unique_ptr<MyReader> dis;
    std::unique_ptr<MyWriter> dos;

private:
    MyReader& In();
};
