#include "Models/SoundManager.h"

#if __has_include("IOs/Rms.h")
#include "IOs/Rms.h"
#define SOUND_MANAGER_HAS_RMS 1
#endif

std::shared_ptr<SoundManager> SoundManager::instance;

void SoundManager::Init() {
    if (!instance) instance = std::make_shared<SoundManager>();
    instance->isPlay = ReadSettingRecord() != 0;
}

void SoundManager::Reset() { instance = nullptr; }

// The integer record, -1 when it is missing.
int SoundManager::ReadSettingRecord() {
#ifdef SOUND_MANAGER_HAS_RMS
    return Rms::LoadInt(RECORD_NAME);
#else
    // The record store is not part of this build yet: the setting reads as missing.
    return -1;
#endif
}
