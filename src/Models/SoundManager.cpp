/*
 * Keeps one shared sound setting, which Init creates once and refreshes from the stored record.
 */
#include "Models/SoundManager.h"

#include "IOs/Rms.h"

std::shared_ptr<SoundManager> SoundManager::instance;

void SoundManager::Init() {
    if (!instance) instance = std::make_shared<SoundManager>();
    // A missing record reads -1 and so counts as on.
    instance->isPlay = ReadSettingRecord() != 0;
}

void SoundManager::Reset() { instance = nullptr; }

// The integer record, -1 when it is missing.
int SoundManager::ReadSettingRecord() {
    return Rms::LoadInt(RECORD_NAME);
}
