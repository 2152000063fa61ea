#include "Sounds/SoundManager.h"

#include "IOs/Rms.h"

void SoundManager::Init() {
    if (!instance) Create();
    instance->isPlay = ReadSettingRecord() != 0;
}

// The integer record, -1 when it is missing.
int SoundManager::ReadSettingRecord() {
    return Rms::LoadInt(RECORD_NAME);
}
