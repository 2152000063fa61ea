/*
 * Forwards each call unchanged to the engine's audio and keeps no state itself, so one instance
 * can stop what another started.
 */
#include "Sounds/SoundOutput.h"

std::shared_ptr<engine::AudioClip> SoundOutput::Load(const std::string& path) { return engine::Audio::Load(path); }

void SoundOutput::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    engine::Audio::PlayOnce(clip, volume);
}

void SoundOutput::PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    engine::Audio::PlayLoop(clip, volume);
}

void SoundOutput::StopAll() { engine::Audio::StopAll(); }
