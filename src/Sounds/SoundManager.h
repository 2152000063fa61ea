#pragma once
// The player's sound setting, kept in the integer record "isPlaySound" (1 on, 0 off; a missing
// record counts as on), and the sounds known by id.
#include <map>
#include <memory>
#include <string>

#include "Commons/SingleInstance.h"
#include "Sounds/Sound.h"

class SoundManager : public SingleInstance<SoundManager> {
public:
    // The one manager, made by Init; null before.
    static inline SoundManager* instance = nullptr;

    // False silences effects and keeps the background tune from starting.
    bool isPlay = true;
    std::map<int, std::shared_ptr<Sound>> sounds;

    // Creates the instance when there is none and reads the setting from the record store.
    static void Init();

    static constexpr const char* RECORD_NAME = "isPlaySound";

private:
    static int ReadSettingRecord();
};
