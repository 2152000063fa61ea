#pragma once
// The pack's sound clips: short tones and noise bursts made from a recipe per slot, and the
// looping background tune, as 16-bit mono WAV bytes.
#include <cstdint>
#include <vector>

namespace pack {

inline constexpr int kSampleRate = 22050;
inline constexpr int kSoundSlots = 27;

// The samples of the effect of one slot (0 to 26); every slot sounds different from the others.
std::vector<int16_t> EffectClip(int slot);
// A calm phrase that loops without a click: it starts and ends on silence.
std::vector<int16_t> TuneClip();
// A RIFF/WAVE file of mono 16-bit samples.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate = kSampleRate);

}  // namespace pack
