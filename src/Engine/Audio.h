#pragma once
// Sound output: short clips played once over each other and a looping background tune.
// Without an audio device every call is a quiet no-op. A loaded clip is converted to the device's
// format on a thread of its own soon after, so loading never waits for it; a play that comes
// first converts it then (an effect) or starts it when the conversion ends (the tune).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    virtual ~AudioClip() = default;
};

class Audio {
public:
    // Opens the audio device on first use; false when there is none (calls then do nothing).
    static bool Available();
    // Loads a clip from the resource folder by path without extension (".wav", ".ogg", ".mp3"
    // are tried); null and one log line when missing. A clip that then does not convert stays
    // silent, with one log line.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Plays the clip once at a volume from 0 to 1, over whatever is playing.
    static void PlayOnce(const std::shared_ptr<AudioClip>& clip, float volume);
    // Starts the clip as the looping background tune, replacing the previous one.
    static void PlayLoop(const std::shared_ptr<AudioClip>& clip, float volume);
    // Stops the tune and every playing clip.
    static void StopAll();
    // How many clips are playing now, and the volume of each (the tune first when it plays, a tune
    // waiting for its conversion counted as playing; tests read them with the dummy driver).
    static int PlayingCount();
    static std::vector<float> PlayingVolumes();
    // True while a loaded clip waits for its conversion or one is under way (tests).
    static bool Converting();
    // Stops the conversions and closes the device.
    static void Shutdown();
};

}  // namespace engine
