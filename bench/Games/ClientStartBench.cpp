// A cold start of the whole client to its first painted frame, headless against the scripted
// world on 127.0.0.1 with the resource pack: to the login screen with every table already cached,
// and the same start from an empty data folder (every table fetched); then on to the first frame
// after the login's answer, both ways.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchClient.h"
#include "TestEnv.h"

namespace {

namespace fs = std::filesystem;

enum class Road { ToLogin, ToWorld };

void ColdStart(benchmark::State& state, bool cached, Road road) {
    testserver::ScriptedWorld world;
    world.Start();
    testenv::TempDir base;
    const fs::path cache = fs::path(base.path()) / "cache";
    fs::create_directories(cache);
    // One start fills the cache the cached starts copy.
    {
        benchclient::UseWorld(world, cache.string());
        benchclient::Client client;
        if (!client.FramesUntil(benchclient::Client::AtLogin)) {
            state.SkipWithError("the client never reached the login screen");
            return;
        }
    }
    int run = 0;
    for (auto _ : state) {
        const fs::path folder = fs::path(base.path()) / ("run" + std::to_string(++run));
        if (cached)
            fs::copy(cache, folder, fs::copy_options::recursive);
        else
            fs::create_directories(folder);
        benchclient::UseWorld(world, folder.string());
        const auto start = std::chrono::steady_clock::now();
        bool reached = false;
        {
            benchclient::Client client;
            reached = client.FramesUntil(benchclient::Client::AtLogin);
            if (reached && road == Road::ToWorld) {
                client.TypeLogin("may01", "matkhau9");
                reached = client.FramesUntil(benchclient::Client::InWorld);
            }
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        fs::remove_all(folder);
        if (!reached) {
            state.SkipWithError("the start did not reach its frame");
            break;
        }
    }
}

void BM_ColdStartToLoginFrame_TablesCached(benchmark::State& s) { ColdStart(s, true, Road::ToLogin); }
void BM_ColdStartToLoginFrame_EmptyDataFolder(benchmark::State& s) { ColdStart(s, false, Road::ToLogin); }
void BM_ColdStartToFirstFrameAfterLogin_TablesCached(benchmark::State& s) { ColdStart(s, true, Road::ToWorld); }
void BM_ColdStartToFirstFrameAfterLogin_EmptyDataFolder(benchmark::State& s) { ColdStart(s, false, Road::ToWorld); }

BENCHMARK(BM_ColdStartToLoginFrame_TablesCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColdStartToLoginFrame_EmptyDataFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColdStartToFirstFrameAfterLogin_TablesCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColdStartToFirstFrameAfterLogin_EmptyDataFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
