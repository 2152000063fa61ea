#include "Engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/BackgroundJobs.h"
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

// A clip's conversion to the device's format, done once: on the conversion thread soon after
// the clip is loaded, or by the first play that comes before that. The conversion thread holds
// only this, never the clip, so that a clip released on the main thread goes at once.
class Conversion {
public:
    Conversion(std::string file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}
    ~Conversion() {
        std::lock_guard<std::mutex> guard(AudioLock());
        if (chunk_) Mix_FreeChunk(chunk_);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;
    // The converted clip, converting it now when that has not happened yet; null when it does
    // not convert. Without the audio lock (the conversion only reads the device's format).
    Mix_Chunk* Chunk() {
        std::call_once(once_, [this] {
            chunk_ = Mix_LoadWAV(file_.c_str());
            if (!chunk_) Log::Warning("sound " + path_ + " does not load: " + Mix_GetError());
            converted_.store(true, std::memory_order_release);
        });
        return chunk_;
    }
    bool Converted() const { return converted_.load(std::memory_order_acquire); }

private:
    const std::string file_;
    const std::string path_;
    std::once_flag once_;
    std::atomic<bool> converted_{false};
    Mix_Chunk* chunk_ = nullptr;
};

class MixerClip : public AudioClip {
public:
    MixerClip(std::string file, std::string path)
        : conversion(std::make_shared<Conversion>(std::move(file), std::move(path))) {}
    ~MixerClip() override {
        std::lock_guard<std::mutex> guard(AudioLock());
        // Channels still playing the clip stop first; closed audio plays nothing.
        if (!conversion->Converted() || Device() != DeviceState::Open) return;
        Mix_Chunk* chunk = conversion->Chunk();
        const int channels = Mix_AllocateChannels(-1);
        for (int channel = 0; channel < channels; ++channel)
            if (chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
    }
    MixerClip(const MixerClip&) = delete;
    MixerClip& operator=(const MixerClip&) = delete;
    Mix_Chunk* Chunk() { return conversion->Chunk(); }
    bool Converted() const { return conversion->Converted(); }

    const std::shared_ptr<Conversion> conversion;
};

// The tune asked for before its clip was converted: it starts as soon as the conversion ends,
// unless a stop or another tune came first. Under the audio lock.
struct PendingTune {
    std::weak_ptr<MixerClip> clip;
    int volume = 0;
};

PendingTune& Pending() {
    static PendingTune pending;
    return pending;
}

// With the lock held.
void StartTune(Mix_Chunk* chunk, int volume) {
    Mix_HaltChannel(kTuneChannel);
    Mix_Volume(kTuneChannel, volume);
    Mix_PlayChannel(kTuneChannel, chunk, -1);
}

// Converts a clip off the main thread, so that loading never waits for it; a tune waiting for
// its conversion starts once that ends, unless a stop, another tune or the clip's release came
// first (the clip's release takes the audio lock to stop its channels, so it never misses one).
void Convert(const std::shared_ptr<Conversion>& conversion, const std::weak_ptr<MixerClip>& clip) {
    if (clip.expired()) return;
    Mix_Chunk* chunk = conversion->Chunk();
    std::lock_guard<std::mutex> guard(AudioLock());
    PendingTune& pending = Pending();
    const bool same = !pending.clip.owner_before(clip) && !clip.owner_before(pending.clip);
    if (!same || pending.clip.expired()) return;
    const int volume = pending.volume;
    pending = PendingTune{};
    if (chunk && Device() == DeviceState::Open) StartTune(chunk, volume);
}

// The clips waiting for their conversion, in load order, a tune that waits to play first.
BackgroundJobs& Conversions() {
    // What a conversion touches is made first, so that it outlives the thread at exit.
    AudioLock();
    Pending();
    static BackgroundJobs jobs;
    return jobs;
}

void QueueConversion(const std::shared_ptr<MixerClip>& clip, bool urgent) {
    Conversions().Add([conversion = clip->conversion, weak = std::weak_ptr<MixerClip>(clip)] { Convert(conversion, weak); },
                      urgent);
}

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

std::shared_ptr<MixerClip> MixerOf(const std::shared_ptr<AudioClip>& clip) {
    return std::dynamic_pointer_cast<MixerClip>(clip);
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
    auto clip = std::make_shared<MixerClip>(file, path);
    QueueConversion(clip, false);
    return clip;
}

void Audio::PlayOnce(const std::shared_ptr<AudioClip>& clip, float volume) {
    auto mixer = MixerOf(clip);
    Mix_Chunk* chunk = mixer ? mixer->Chunk() : nullptr;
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
    auto mixer = MixerOf(clip);
    if (!mixer) return;
    {
        std::lock_guard<std::mutex> guard(AudioLock());
        if (!OpenDevice()) return;
        if (mixer->Converted()) {
            Pending() = PendingTune{};
            if (Mix_Chunk* chunk = mixer->Chunk()) StartTune(chunk, MixerVolume(volume));
            return;
        }
        // The old tune stops now; the new one starts when its conversion ends.
        Mix_HaltChannel(kTuneChannel);
        Pending() = PendingTune{mixer, MixerVolume(volume)};
    }
    QueueConversion(mixer, true);
}

void Audio::StopAll() {
    std::lock_guard<std::mutex> guard(AudioLock());
    Pending() = PendingTune{};
    if (Device() == DeviceState::Open) Mix_HaltChannel(-1);
}

int Audio::PlayingCount() {
    std::lock_guard<std::mutex> guard(AudioLock());
    if (Device() != DeviceState::Open) return 0;
    return Mix_Playing(-1) + (Pending().clip.expired() ? 0 : 1);
}

std::vector<float> Audio::PlayingVolumes() {
    std::lock_guard<std::mutex> guard(AudioLock());
    std::vector<float> volumes;
    if (Device() != DeviceState::Open) return volumes;
    if (!Pending().clip.expired()) volumes.push_back(static_cast<float>(Pending().volume) / MIX_MAX_VOLUME);
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel)
        if (Mix_Playing(channel)) volumes.push_back(static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME);
    return volumes;
}

bool Audio::Converting() { return Conversions().Busy(); }

void Audio::Shutdown() {
    Conversions().Stop();
    std::lock_guard<std::mutex> guard(AudioLock());
    Pending() = PendingTune{};
    if (Device() == DeviceState::Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device() = DeviceState::Unknown;
}

}  // namespace engine
