#include "Engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Resources.h"

namespace engine {

namespace {

// Channel 0 is kept for the background tune; clips play on the others. Effects never cut each
// other: with every clip channel busy the mixer gets more channels, up to a bound.
constexpr int kChannels = 16;
constexpr int kMaxChannels = 64;
constexpr int kTuneChannel = 0;

enum class DeviceState { Unknown, Open, Missing };

std::mutex& AudioLock() {
    static std::mutex lock;
    return lock;
}

DeviceState& Device() {
    static DeviceState state = DeviceState::Unknown;
    return state;
}

class MixerClip : public AudioClip {
public:
    explicit MixerClip(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~MixerClip() override {
        std::lock_guard<std::mutex> guard(AudioLock());
        // Channels still playing the clip stop first; closed audio plays nothing.
        if (Device() == DeviceState::Open) {
            const int channels = Mix_AllocateChannels(-1);
            for (int channel = 0; channel < channels; ++channel) {
                if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk_) Mix_HaltChannel(channel);
            }
        }
        Mix_FreeChunk(chunk_);
    }
    MixerClip(const MixerClip&) = delete;
    MixerClip& operator=(const MixerClip&) = delete;
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

int MixerVolume(float volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

// With the lock held.
bool OpenDevice() {
    DeviceState& state = Device();
    if (state != DeviceState::Unknown) return state == DeviceState::Open;
    state = DeviceState::Missing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no audio: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("no audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    state = DeviceState::Open;
    return true;
}

// With the lock held: a clip channel that plays nothing, with more channels made when every one
// is busy; -1 when the bound is reached.
int FreeClipChannel() {
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = kTuneChannel + 1; channel < channels; ++channel)
        if (!Mix_Playing(channel)) return channel;
    if (channels >= kMaxChannels) return -1;
    Mix_AllocateChannels(std::min(kMaxChannels, channels * 2));
    return channels;
}

Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip) {
    auto* mixer = dynamic_cast<MixerClip*>(clip.get());
    return mixer ? mixer->Chunk() : nullptr;
}

}  // namespace

bool Audio::Available() {
    std::lock_guard<std::mutex> guard(AudioLock());
    return OpenDevice();
}

std::shared_ptr<AudioClip> Audio::Load(const std::string& path) {
    if (!Available()) return nullptr;
    const std::string file = Resources::FindSound(path);
    if (file.empty()) return nullptr;
    std::lock_guard<std::mutex> guard(AudioLock());
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Warning("sound " + path + " does not load: " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<MixerClip>(chunk);
}

void Audio::PlayOnce(const std::shared_ptr<AudioClip>& clip, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    std::lock_guard<std::mutex> guard(AudioLock());
    if (!chunk || !OpenDevice()) return;
    const int channel = FreeClipChannel();
    if (channel < 0) {
        Log::Debug("sound skipped: every mixer channel plays");
        return;
    }
    // The volume is the channel's before the clip starts, so its first buffer plays at it too.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void Audio::PlayLoop(const std::shared_ptr<AudioClip>& clip, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    std::lock_guard<std::mutex> guard(AudioLock());
    if (!chunk || !OpenDevice()) return;
    Mix_HaltChannel(kTuneChannel);
    Mix_Volume(kTuneChannel, MixerVolume(volume));
    Mix_PlayChannel(kTuneChannel, chunk, -1);
}

void Audio::StopAll() {
    std::lock_guard<std::mutex> guard(AudioLock());
    if (Device() == DeviceState::Open) Mix_HaltChannel(-1);
}

int Audio::PlayingCount() {
    std::lock_guard<std::mutex> guard(AudioLock());
    return Device() == DeviceState::Open ? Mix_Playing(-1) : 0;
}

std::vector<float> Audio::PlayingVolumes() {
    std::lock_guard<std::mutex> guard(AudioLock());
    std::vector<float> volumes;
    if (Device() != DeviceState::Open) return volumes;
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel)
        if (Mix_Playing(channel)) volumes.push_back(static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME);
    return volumes;
}

void Audio::Shutdown() {
    std::lock_guard<std::mutex> guard(AudioLock());
    if (Device() == DeviceState::Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device() = DeviceState::Unknown;
}

}  // namespace engine
