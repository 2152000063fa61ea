// The receive path (frames read, unmixed and queued) against a plain read of the same bytes from
// the same loopback socket, and the reader and writer's field throughput.
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>

#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Networks/FrameReader.h"
#include "Networks/Message.h"
#include "Networks/MessageFrame.h"
#include "Networks/SessionKey.h"
#include "ScriptedServer.h"

namespace {

constexpr int kFramesPerBatch = 2000;
constexpr size_t kPayload = 200;
// Three bytes precede each payload, so a frame takes 203 bytes and a batch 2000 * 203 = 406000.
constexpr size_t kFrameBytes = 3 + kPayload;

// One keyed loopback connection to the scripted server, which answers each request frame with a
// batch of frames.
struct Loopback {
    Loopback() : socket(io) {
        // The script is queued before connecting, so the server has its answers ready when the key
        // request arrives.
        server.Push(testserver::Script()
                        .ExpectKeyRequest()
                        .SendKey({7, 1, 2, 3, 4, 5, 6, 7})
                        .ServeBatches(-109, std::vector<int8_t>(kPayload, 42), kFramesPerBatch));
        socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.port())});
        // Requests are tiny; without no_delay the kernel could hold one back, and that wait would
        // count in the batch's time.
        socket.set_option(asio::ip::tcp::no_delay(true));
        const uint8_t keyRequest[] = {128, 0, 0};
        asio::write(socket, asio::buffer(keyRequest));
        reader = std::make_unique<FrameReader>(socket);
        // No key exists until this reply is read, hence the null; later requests and ReadMessage
        // calls pass the key built from it.
        auto reply = reader->ReadMessage(nullptr);
        key = std::make_unique<SessionKey>(SessionKey::FromReply(reply->dis->buffer));
    }
    // Each call obliges the caller to read all 2000 frames: bytes left over would be taken for the
    // start of the next batch.
    void RequestBatch() {
        auto frame = MessageFrame::Encode(-113, {}, key.get());
        asio::write(socket, asio::buffer(frame));
    }
    // What the collector does per frame, less its pause: read, unmix, queue under the lock.
    void ReceiveMixed() {
        RequestBatch();
        for (int i = 0; i < kFramesPerBatch; ++i) {
            auto message = reader->ReadMessage(key.get());
            // Taken after the read, so the socket is not waited on under the lock. The guard ends
            // with each pass, which gives 2000 lock and unlock pairs per batch and leaves the
            // mutex free for the guard after the loop.
            std::lock_guard guard(lock);
            queue.push_back(std::move(message));
        }
        std::lock_guard guard(lock);
        queue.clear();
    }
    void ReceivePlain() {
        RequestBatch();
        // Allocated and zero-filled on every call, so this is part of the plain path's time, as is
        // stepping the key once per byte below.
        std::vector<uint8_t> bytes(kFramesPerBatch * kFrameBytes);
        reader->ReadBlock(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        // The plain read leaves the receive cursor behind; move it past the bytes read.
        for (size_t i = 0; i < bytes.size(); ++i) key->ReadKey(0);
    }

    // Declaration order matters: socket is built from io, and destruction in reverse drops reader
    // before the socket it was given, and socket before io.
    testserver::ScriptedServer server;
    asio::io_context io;
    asio::ip::tcp::socket socket;
    std::unique_ptr<FrameReader> reader;
    std::unique_ptr<SessionKey> key;
    std::mutex lock;
    std::deque<std::shared_ptr<Message>> queue;
};

// Connects on the first call, ahead of the caller's timed loop. The three receive benchmarks share
// the one link, so the stream and key positions carry over between them.
Loopback& Link() {
    static Loopback link;
    return link;
}

void BM_ReceiveMixed(benchmark::State& state) {
    auto& link = Link();
    for (auto _ : state) link.ReceiveMixed();
    state.SetItemsProcessed(state.iterations() * kFramesPerBatch);
    state.SetBytesProcessed(state.iterations() * kFramesPerBatch * static_cast<int64_t>(kFrameBytes));
}
BENCHMARK(BM_ReceiveMixed)->Unit(benchmark::kMillisecond);

void BM_ReceivePlain(benchmark::State& state) {
    auto& link = Link();
    for (auto _ : state) link.ReceivePlain();
    state.SetItemsProcessed(state.iterations() * kFramesPerBatch);
    state.SetBytesProcessed(state.iterations() * kFramesPerBatch * static_cast<int64_t>(kFrameBytes));
}
BENCHMARK(BM_ReceivePlain)->Unit(benchmark::kMillisecond);

// Both paths in turn, reported as the ratio of their times (should stay below 2).
void BM_ReceiveRatio(benchmark::State& state) {
    auto& link = Link();
    double mixed = 0;
    double plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        link.ReceiveMixed();
        auto t1 = std::chrono::steady_clock::now();
        link.ReceivePlain();
        auto t2 = std::chrono::steady_clock::now();
        mixed += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    // A ratio of totals, not a mean of ratios: 6 ms mixed against 4 ms plain gives 1.5. A zero
    // plain total reports 0 instead of dividing.
    state.counters["mixed_over_plain"] = plain > 0 ? mixed / plain : 0;
}
BENCHMARK(BM_ReceiveRatio)->Unit(benchmark::kMillisecond);

void WriteFields(MyWriter& w) {
    w.writeByte(-5);
    w.WriteShort(1234);
    w.WriteInt(123456789);
    w.WriteLong(1234567890123LL);
    w.writeBoolean(true);
    w.WriteUTF(u"Trăng sáng");
}
// Counts the writes in WriteFields; a field added there needs this raised and a matching read in
// BM_ReaderFields. One iteration is 1000 * 6 = 6000 items.
constexpr int kFieldsPerRecord = 6;
constexpr int kRecords = 1000;

void BM_WriterFields(benchmark::State& state) {
    for (auto _ : state) {
        // A new writer per iteration, so growing the buffer from empty is part of the measure.
        MyWriter w;
        for (int i = 0; i < kRecords; ++i) WriteFields(w);
        benchmark::DoNotOptimize(w.buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords * kFieldsPerRecord);
}
BENCHMARK(BM_WriterFields);

void BM_ReaderFields(benchmark::State& state) {
    MyWriter w;
    for (int i = 0; i < kRecords; ++i) WriteFields(w);
    auto data = w.GetData();
    for (auto _ : state) {
        // The data is written once, outside the timing; a new reader starts at its beginning on
        // each iteration.
        MyReader r(data);
        int64_t sum = 0;
        for (int i = 0; i < kRecords; ++i) {
            sum += r.ReadSByte() + r.ReadShort() + r.ReadInt() + r.ReadLong() + r.ReadBool();
            sum += static_cast<int64_t>(r.ReadUTF().size());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRecords * kFieldsPerRecord);
}
BENCHMARK(BM_ReaderFields);

}  // namespace
