#pragma once
// Where the sound player's clips go: the one shared audio source. By default the engine's audio;
// tests put a recording output in its place.
#include <memory>
#include <string>

#include "Engine/Audio.h"

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // A packaged clip by path without extension; null when it cannot be loaded.
    virtual std::shared_ptr<engine::AudioClip> Load(const std::string& path);
    // Once at a volume from 0 to 1, over whatever is already playing.
    virtual void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    // Looping from the start, in place of the previous tune.
    virtual void PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    // Silences the tune and every effect.
    virtual void StopAll();
};
