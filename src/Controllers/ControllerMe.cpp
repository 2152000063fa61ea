// The own character's family: INFO_ME and its sub-commands, each with the reader of its fields.
#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "Commands/CmdSkill.h"
#include "Commons/Utils.h"
#include "Controllers/Controller.h"
#include "Effects/EffectTime.h"
#include "Engine/Log.h"
#include "Entites/Player.h"
#include "Frames/FrameManager.h"
#include "IOs/MyReader.h"
#include "Models/Map.h"
#include "Networks/Message.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Skills/Skill.h"

namespace {
// The auto-training pass among the timed effects: with it the server allows auto-play.
constexpr int kAutoTrainingEffect = 14;

// One row of a dispatch table: the number on the wire, a readable name and the Controller method,
// which is called on the current object through the member pointer.
struct SubCommand {
    int sub;
    const char* name;
    void (Controller::*handler)(Message&);
};

// INFO_ME's full information; the partial updates 1 to 57 have their own table.
constexpr SubCommand kInfoMe[] = {
    {0, "full information", &Controller::InfoMeFull},
};

// Clears the login overlay on every way out of the full information.
struct LoginCover {
    // The flag is tied to the object's lifetime, so the destructor clears it after a normal end
    // and also when a read throws.
    LoginCover() { Player::isLogin = true; }
    ~LoginCover() { Player::isLogin = false; }
    // Copying is forbidden because the destructor of a copy would clear the flag while the
    // original is still in use.
    LoginCover(const LoginCover&) = delete;
    LoginCover& operator=(const LoginCover&) = delete;
};

// The statements are the wire format: each read takes the next field with its own width, so moving
// or dropping one shifts everything after it. An exception partway leaves the fields read so far
// in place.
void ReadCharacter(MyReader& in, Player& me, GameScreen& screen) {
    me.id = in.ReadInt();
    me.name = in.ReadUTF();
    me.gender = in.ReadSByte();
    me.power = in.ReadLong();
    me.potential = in.ReadLong();
    me.level = in.ReadShort();
    me.pointSkill = in.ReadShort();
    FrameManager& frames = FrameManager::instance();
    me.head = frames.GetFrame(in.ReadShort());
    me.body = frames.GetFrame(in.ReadShort());
    me.mount = frames.GetMount(in.ReadShort());
    me.bag = frames.GetBag(in.ReadShort());
    me.medal = in.ReadShort();
    me.baseDamage = in.ReadShort();
    me.baseHp = in.ReadShort();
    me.baseMp = in.ReadShort();
    me.baseConstitution = in.ReadShort();
    me.potentialUpDamage = in.ReadLong();
    me.potentialUpHp = in.ReadLong();
    me.potentialUpMp = in.ReadLong();
    me.potentialUpConstitution = in.ReadLong();
    me.maxHp = in.ReadLong();
    me.maxMp = in.ReadLong();
    // Current health and mana are also written to the screen's own copies, so both start from the
    // same value.
    me.hp = screen.hp = in.ReadLong();
    me.mp = screen.mp = in.ReadLong();
    me.speed = in.ReadSByte();
    me.pointPk = in.ReadSByte();
    me.pointActivity = in.ReadShort();
    me.countBarrack = in.ReadSByte();
    me.dodge = in.ReadUTF();
    me.critical = in.ReadUTF();
    me.reduceDamage = in.ReadUTF();
    me.bloodsucking = in.ReadUTF();
    me.manaSucking = in.ReadUTF();
    me.strikeBack = in.ReadUTF();
    me.maxDamage = in.ReadLong();
    me.xu = in.ReadLong();
    me.diamond = in.ReadInt();
    me.spaceship = in.ReadSByte();
}

// Replaces the whole list. It has to run before the key skills and the current skill are read,
// since both are looked up in it by template id.
void ReadSkills(MyReader& in, Player& me) {
    me.skills.clear();
    for (int n = in.ReadSByte(); n > 0; --n) {
        std::shared_ptr<Skill> skill = Skill::Read(in);
        // Animation weights come as cumulative decimal texts; a malformed or falling one fails
        // the message.
        skill->ReadPaints(in);
        me.skills.push_back(std::move(skill));
    }
}

void ReadKeySkills(MyReader& in, Player& me, GameScreen& screen) {
    const int count = in.ReadSByte();
    // The count may be smaller than the number of slots but not larger; it is checked before any
    // slot is touched, so a bad count leaves the old assignment whole.
    if (count < 0 || count > static_cast<int>(screen.keySkills.size()))
        throw std::runtime_error("key skills: " + std::to_string(count) + " slots");
    // Runs over all slots, not just those sent: with ten slots and a count of 3, slots 0 to 2 are
    // read and 3 to 9 are emptied. An id of -1 also empties its slot.
    for (size_t j = 0; j < screen.keySkills.size(); ++j) {
        std::shared_ptr<Skill> skill;
        if (static_cast<int>(j) < count) {
            const int templateId = in.ReadSByte();
            if (templateId != -1) skill = me.GetSkillByTemplateId(templateId);
        }
        screen.keySkills[j]->skill = std::move(skill);
    }
}

void ReadTimedEffects(MyReader& in, Player& me, GameScreen& screen) {
    // Reset first, so auto-play is allowed only if the training effect is in this very list.
    screen.isCanAutoPlay = false;
    for (int n = in.ReadSByte(); n > 0; --n) {
        // Id and duration are read in separate statements to fix their order, which an argument
        // list would not.
        const int templateId = in.ReadShort();
        const int64_t duration = in.ReadLong();
        auto effect = std::make_shared<EffectTime>(&me, templateId, duration);
        if (templateId == kAutoTrainingEffect) screen.isCanAutoPlay = true;
        me.effects.push_back(std::move(effect));
    }
}
}  // namespace

// Tries the full-information table first, then the partial updates, and logs a number neither
// knows. Exceptions from the handlers stop here, so the caller sees a failed sub-command as
// handled.
void Controller::MessageInfoPlayer(Message& msg) {
    // Declared outside the try block so that the error log can name the sub-command; it still
    // reads 0 if reading the number itself failed.
    int sub = 0;
    try {
        sub = msg.ReadSByte();
        for (const SubCommand& entry : kInfoMe) {
            if (entry.sub != sub) continue;
            (this->*entry.handler)(msg);
            return;
        }
        // Sub-commands 1 to 57: the partial updates, in their own table.
        if (InfoMeUpdate(sub, msg)) return;
        LogUnknownInfoMeSub(sub);
    } catch (const std::exception& e) {
        engine::Log::Error("Controller: INFO_ME sub-command " + std::to_string(sub) + " failed: " + e.what());
    }
}

void Controller::InfoMeFull(Message& msg) {
    GameScreen* screen = screenManager ? screenManager->gameScreen.get() : nullptr;
    if (!screen || !msg.reader()) throw std::runtime_error("no game screen");
    // An existing character object is refilled rather than replaced, so pointers to it held
    // elsewhere stay valid.
    if (!Player::me) Player::me = std::make_shared<Player>();
    Player& me = *Player::me;
    MyReader& in = *msg.reader();
    screen->TimeEndRemaining = Utils::CurrentTimeMillis();
    screen->TimeRemaining = 0;
    // Created before the first field is read, so the flag covers the whole of the reading below.
    const LoginCover cover;
    // Every map template is sent again after a login.
    Map::mapTemplates.clear();
    ReadCharacter(in, me, *screen);
    ReadSkills(in, me);
    ReadKeySkills(in, me, *screen);
    // Needs the skills read above; only the template id is on the wire.
    me.mySkill = me.GetSkillByTemplateId(in.ReadSByte());
    ReadTimedEffects(in, me, *screen);
    // Reached only when every part was read, so a message that fails earlier leaves both flags as
    // they were.
    screen->isLockAction = false;
    screen->isHideMark = false;
}
