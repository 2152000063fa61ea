#include "ScriptedWorld.h"

#include <chrono>

#include "IOs/MyWriter.h"

namespace testserver {

namespace {
// Scripts kept queued ahead of the connections still to come.
constexpr int kQueuedAhead = 4;
}  // namespace

std::vector<uint8_t> ServerListOf(int port, const std::u16string& name) {
    MyWriter w;
    w.writeByte(1);
    w.WriteUTF(name);
    w.WriteUTF(u"127.0.0.1");
    w.WriteShort(port);
    auto data = w.GetData();
    return {data.begin(), data.end()};
}

ScriptedWorld::ScriptedWorld() = default;

ScriptedWorld::~ScriptedWorld() { Stop(); }

void ScriptedWorld::Start() {
    game_ = std::make_unique<ScriptedServer>();
    http_ = std::make_unique<HttpResponder>(200, ServerListOf(game_->port()));
    const Script built = script.Build();
    for (int i = 0; i < kQueuedAhead; ++i) game_->Push(built);
    stopping_ = false;
    topUp_ = std::thread([this, built] {
        int pushed = kQueuedAhead;
        while (!stopping_.load()) {
            while (pushed < game_->Accepted() + kQueuedAhead) {
                game_->Push(built);
                ++pushed;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

void ScriptedWorld::Stop() {
    stopping_ = true;
    if (topUp_.joinable()) topUp_.join();
    http_.reset();
    game_.reset();
}

}  // namespace testserver
