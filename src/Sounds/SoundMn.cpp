/*
 * Plays short effects and a looping tune through one SoundOutput. The named effect methods go
 * through playSound to play, which checks the mute flag, the player's setting and the slot before
 * sending the clip out. Load has to run first, because no slot counts as set before it. All state
 * is static, and Reset puts it back to the start.
 */
#include "Sounds/SoundMn.h"

#include <string>

#include "Commons/Utils.h"
#include "Sounds/SoundManager.h"
#include "Sounds/SoundOutput.h"

std::array<std::shared_ptr<engine::AudioClip>, SoundMn::SLOT_COUNT> SoundMn::music;
std::shared_ptr<engine::AudioClip> SoundMn::SoundBGLoop;
bool SoundMn::isNotPlay = false;
std::shared_ptr<SoundOutput> SoundMn::output;
bool SoundMn::loaded = false;

SoundOutput& SoundMn::Output() {
    // Made on first use, so an output given to SetOutput beforehand is kept, and the default
    // returns after Reset.
    if (!output) output = std::make_shared<SoundOutput>();
    return *output;
}

void SoundMn::SetOutput(std::shared_ptr<SoundOutput> newOutput) { output = std::move(newOutput); }

void SoundMn::Reset() {
    music = {};
    SoundBGLoop = nullptr;
    isNotPlay = false;
    loaded = false;
    output = nullptr;
}

bool SoundMn::IsSlotSet(int id) { return loaded && id >= 0 && id < SLOT_COUNT; }

void SoundMn::Load() {
    SoundOutput& out = Output();
    SoundBGLoop = out.Load("Sounds/train");
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // Does nothing on the first Load; on a later one the old clips are silenced before they
        // are replaced.
        if (IsSlotSet(i)) stop(i);
        music[i] = out.Load("Sounds/" + std::to_string(i));
    }
    loaded = true;
}

void SoundMn::play(int id, float volume) {
    const auto& setting = SoundManager::instance;
    // The setting is null until SoundManager::Init has run, and effects stay silent until then.
    if (isNotPlay || !setting || !setting->isPlay || !IsSlotSet(id)) return;
    // A slot whose clip did not load stays silent.
    if (music[id]) Output().PlayOnce(music[id], volume);
}

void SoundMn::playSound(int id, float volume) { play(id, volume); }

void SoundMn::playSoundBgr() {
    const auto& setting = SoundManager::instance;
    // isNotPlay is not checked here, as it mutes effects only.
    if (!setting || !setting->isPlay || !SoundBGLoop) return;
    Output().PlayLoop(SoundBGLoop, 1.0f);
}

// The tune and every effect share one source: each stop silences all of them.
void SoundMn::stopSoundBgr() { Output().StopAll(); }

void SoundMn::stopAll() { Output().StopAll(); }

void SoundMn::stop(int pos) {
    // An id outside 0 to 26, or a call before Load, stops nothing.
    if (IsSlotSet(pos)) Output().StopAll();
}

void SoundMn::pickItem() { playSound(PICK_ITEM, 0.3f); }
// Halves the caller's volume: 0.6 plays at 0.3, as loud as playerFall.
void SoundMn::playerRun(float v) { playSound(MOVE, v * 0.5f); }
void SoundMn::playerFall() { playSound(MOVE, 0.3f); }
void SoundMn::playerJump() { playSound(MOVE, 0.1f); }

void SoundMn::playerPunch(bool isKick) {
    // Only a draw of 0 picks the low variant, so a kick then uses slot 7 and otherwise slot 3.
    const bool low = Utils::random(0, 3) == 0;
    const int slot = isKick ? (low ? LOW_KICK : MEDIUM_KICK) : (low ? LOW_PUNCH : MEDIUM_PUNCH);
    playSound(slot, 1.0f);
}

void SoundMn::playerFly() { playSound(FLY, 0.5f); }
void SoundMn::panelOpen() { playSound(PANEL_OPEN, 0.5f); }
void SoundMn::panelClick() { playSound(PANEL_CLICK, 0.5f); }
void SoundMn::eatPeans() { playSound(EAT_PEAN, 0.5f); }
void SoundMn::velnariZorak() { playSound(VELNARI_ZORAK, 0.3f); }
void SoundMn::druvaZorak() { playSound(DRUVA_ZORAK, 0.3f); }
void SoundMn::explodeZorak() { playSound(EXPLODE_1, 0.3f); }
void SoundMn::traidatZorak() { playSound(TRAIDAT_ZORAK, 1.0f); }
void SoundMn::vespera() { playSound(VESPERA, 1.0f); }
void SoundMn::hoisinh() { playSound(HOISINH, 0.5f); }
void SoundMn::explode() { playSound(BIG_EXPLODE, 0.5f); }
void SoundMn::velnariLazer() { playSound(VELNARI_LAZER, 0.3f); }
void SoundMn::taitao2(float v) { playSound(FIREWORK, v); }
void SoundMn::airShip() { playSound(AIR_SHIP, 1.0f); }
void SoundMn::taitao(float v) { playSound(TAITAONANGLUONG, v); }
void SoundMn::startExplode() { playSound(GONG, 1.0f); }
void SoundMn::ButtonClose() { playSound(BUTTON_CLOSE, 0.5f); }
// Shares slot 23 with ButtonClose, so a new clip there changes both.
void SoundMn::OpenMenu() { playSound(BUTTON_CLOSE, 0.5f); }
void SoundMn::buttonClick() { playSound(BUTTON_CLICK, 0.5f); }
void SoundMn::OpenDialog() { playSound(OPEN_DIALOG, 0.5f); }
