#pragma once
// The sound player: short effects from 27 numbered slots and one looping background tune, all
// through one shared audio source, so any stop silences everything. Effects honour the player's
// sound setting (SoundManager). Main thread only.
#include <array>
#include <memory>

#include "Engine/Audio.h"

class SoundOutput;

class SoundMn {
public:
    static constexpr int PICK_ITEM = 0;
    static constexpr int MOVE = 1;
    static constexpr int MEDIUM_PUNCH = 2;
    static constexpr int MEDIUM_KICK = 3;
    static constexpr int FLY = 4;
    static constexpr int PANEL_OPEN = 5;
    static constexpr int LOW_PUNCH = 6;
    static constexpr int LOW_KICK = 7;
    static constexpr int PANEL_CLICK = 8;
    static constexpr int EAT_PEAN = 9;
    static constexpr int VELNARI_ZORAK = 10;
    static constexpr int DRUVA_ZORAK = 11;
    static constexpr int EXPLODE_1 = 12;
    static constexpr int TRAIDAT_ZORAK = 13;
    static constexpr int HP_UP = 14;
    static constexpr int VESPERA = 15;
    static constexpr int HOISINH = 16;
    static constexpr int BIG_EXPLODE = 17;
    static constexpr int VELNARI_LAZER = 18;
    static constexpr int FIREWORK = 19;
    static constexpr int AIR_SHIP = 20;
    static constexpr int TAITAONANGLUONG = 21;
    static constexpr int GONG = 22;
    static constexpr int BUTTON_CLOSE = 23;
    static constexpr int BUTTON_CLICK = 24;
    static constexpr int OPEN_DIALOG = 25;
    static constexpr int MONSTER_ZORAK = 26;
    static constexpr int SLOT_COUNT = 27;

    // Clip of each slot, "Sounds/<slot>"; null when it could not be loaded.
    static std::array<std::shared_ptr<engine::AudioClip>, SLOT_COUNT> music;
    // The background tune, "Sounds/train".
    static std::shared_ptr<engine::AudioClip> SoundBGLoop;
    // While true no effect plays.
    static bool isNotPlay;

    // Loads the tune and the slot clips (start-up).
    static void Load();

    // Starts the tune, looping, when sound is on.
    static void playSoundBgr();
    // Slot id once at a volume from 0 to 1, over whatever is playing.
    static void playSound(int id, float volume);
    static void stopSoundBgr();
    static void stopAll();
    static void stop(int pos);

    static void pickItem();
    static void playerRun(float v);
    static void playerFall();
    static void playerJump();
    static void playerPunch(bool isKick);
    static void playerFly();
    static void panelOpen();
    static void panelClick();
    static void eatPeans();
    static void velnariZorak();
    static void druvaZorak();
    static void explodeZorak();
    static void traidatZorak();
    static void vespera();
    static void hoisinh();
    static void explode();
    static void velnariLazer();
    static void taitao2(float v);
    static void airShip();
    static void taitao(float v);
    static void startExplode();
    static void ButtonClose();
    static void OpenMenu();
    static void buttonClick();
    static void OpenDialog();

    // The output the clips go to (the engine's audio unless a test has set another).
    static void SetOutput(std::shared_ptr<SoundOutput> output);
    // Back to the state before Load, with the engine's audio as the output (tests).
    static void Reset();

private:
    static void play(int id, float volume);
    static bool IsSlotSet(int id);
    static SoundOutput& Output();

    static std::shared_ptr<SoundOutput> output;
    static bool loaded;
};
