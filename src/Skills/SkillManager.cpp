#include "Skills/SkillManager.h"

#include <stdexcept>
#include <string>

#include "IOs/TableRecord.h"
#include "Engine/Log.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Sounds/SoundManager.h"

// Record layout (big-endian; a bool is one byte; a part is: signed byte frame count k, k 16-bit
// icon ids, 16-bit dx, 16-bit dy, signed byte delay):
//   signed byte version
//   16-bit projectile kind count; per kind: 16-bit id, bool isTarget, bool isLine, flight part,
//     impact part
//   16-bit effect image count; per image: 16-bit id, signed byte k, k 16-bit icon ids, 16-bit dx,
//     16-bit dy
//   16-bit animation count; per animation: 16-bit id, 16-bit dxFly, 16-bit dyFly, signed byte step
//     count; per step: 16-bit sound id (-1 none), 16-bit projectile id (-1 none), 16-bit timeOut,
//     signed byte k and k 16-bit pose keys, signed byte m and m effects (16-bit effect image id,
//     signed byte loop)
// The projectile id is 16 bits wide, as in the server's table message, so that every id the
// server can send reads back as itself; the record is therefore the message's payload as stored.

namespace {
void WritePaintTables(MyWriter& writer, const SkillManager::Tables& tables) {
    const auto& [darts, effects, paints] = tables;
    TableRecord::WriteCount(writer, darts.size(), true);
    for (const auto& [id, dart] : darts) {
        writer.WriteShort(dart->id);
        writer.WriteBool(dart->isTarget);
        writer.WriteBool(dart->isLine);
        dart->bullet.Write(writer);
        dart->explode.Write(writer);
    }
    TableRecord::WriteCount(writer, effects.size(), true);
    for (const auto& [id, effect] : effects) {
        writer.WriteShort(effect->id);
        DartTemplateInfo::WriteIcons(writer, effect->icons);
        writer.WriteShort(effect->dx);
        writer.WriteShort(effect->dy);
    }
    TableRecord::WriteCount(writer, paints.size(), true);
    for (const auto& [id, paint] : paints) {
        writer.WriteShort(paint->id);
        writer.WriteShort(paint->dxFly);
        writer.WriteShort(paint->dyFly);
        TableRecord::WriteCount(writer, paint->info.size(), false);
        for (const auto& step : paint->info) {
            writer.WriteShort(step->sound ? step->sound->id : -1);
            writer.WriteShort(step->dart ? step->dart->id : -1);
            writer.WriteShort(static_cast<int>(static_cast<int16_t>(step->timeOut & 0xFFFF)));
            TableRecord::WriteCount(writer, step->action.size(), false);
            for (int key : step->action) writer.WriteShort(key);
            TableRecord::WriteCount(writer, step->effects.size(), false);
            for (const auto& effect : step->effects) {
                writer.WriteShort(effect->effectInfo ? effect->effectInfo->id : -1);
                writer.WriteSByte(effect->loop);
            }
        }
    }
}
}  // namespace

SkillManager::SkillManager() : tables(lock, RECORD_NAME, ReadPaintTables, WritePaintTables) {}

SkillManager::Tables SkillManager::ReadPaintTables(MyReader& reader) {
    Tables read;
    auto& darts = read.darts;
    auto& effects = read.effects;
    auto& paints = read.paints;
    for (int i = TableRecord::ReadCount(reader, true, 16); i > 0; --i) {
        auto dart = std::make_shared<DartTemplate>();
        dart->id = reader.ReadShort();
        dart->isTarget = reader.ReadBool();
        dart->isLine = reader.ReadBool();
        dart->bullet = DartTemplateInfo::Read(reader);
        dart->explode = DartTemplateInfo::Read(reader);
        darts.AddUnique(dart->id, dart, "skill projectile");
    }
    for (int i = TableRecord::ReadCount(reader, true, 7); i > 0; --i) {
        auto effect = std::make_shared<SkillEffectInfo>();
        effect->id = reader.ReadShort();
        effect->icons = DartTemplateInfo::ReadIcons(reader);
        effect->dx = reader.ReadShort();
        effect->dy = reader.ReadShort();
        effects.AddUnique(effect->id, effect, "skill effect image");
    }
    auto sounds = SoundManager::instance;
    for (int i = TableRecord::ReadCount(reader, true, 7); i > 0; --i) {
        auto paint = std::make_shared<SkillPaint>();
        paint->id = reader.ReadShort();
        paint->dxFly = reader.ReadShort();
        paint->dyFly = reader.ReadShort();
        for (int s = TableRecord::ReadCount(reader, false, 8); s > 0; --s) {
            auto step = std::make_shared<SkillPaintInfo>();
            const int soundId = reader.ReadShort();
            const int dartId = reader.ReadShort();
            step->timeOut = reader.ReadShort();
            // The client has no sound entries of its own: a sound it does not know is no sound.
            if (soundId != -1 && sounds) {
                auto it = sounds->sounds.find(soundId);
                if (it != sounds->sounds.end()) step->sound = it->second;
            }
            if (dartId != -1) {
                step->dart = darts.Find(dartId);
                if (!step->dart) throw std::runtime_error("skill step names a missing projectile " + std::to_string(dartId));
            }
            for (int k = TableRecord::ReadCount(reader, false, 2); k > 0; --k) step->action.push_back(reader.ReadShort());
            for (int m = TableRecord::ReadCount(reader, false, 3); m > 0; --m) {
                auto effect = std::make_shared<SkillEffect>();
                const int effectId = reader.ReadShort();
                effect->effectInfo = effects.Find(effectId);
                if (!effect->effectInfo)
                    throw std::runtime_error("skill step names a missing effect image " + std::to_string(effectId));
                effect->loop = reader.ReadSByte();
                step->effects.push_back(std::move(effect));
            }
            paint->info.push_back(std::move(step));
        }
        paints.AddUnique(paint->id, paint, "skill animation");
    }
    return read;
}
