/*
 * Turns the monster and projectile tables into bytes and back, and removes finished projectiles
 * from the live list. The constructor hands both functions to the cached table, so they must agree
 * field by field: a change of order or width in one alone shifts everything read after it.
 * Projectiles come first because monsters refer to them by id.
 */
#include "Entites/MonsterManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "IOs/TableRecord.h"
#include "Entites/MonsterDart.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"

namespace {
void WriteMonsterTables(MyWriter& writer, const MonsterManager::Tables& tables) {
    TableRecord::WriteCount(writer, tables.monsterDartTemplates.size(), false);
    for (const auto& [id, dart] : tables.monsterDartTemplates) {
        writer.WriteSByte(dart->id);
        writer.WriteBool(dart->isMeteorite);
        dart->light.Write(writer);
        dart->bullet.Write(writer);
        dart->explode.Write(writer);
    }
    // The flag differs between the two counts and must match the one the reader passes for the
    // same table.
    TableRecord::WriteCount(writer, tables.monsterTemplates.size(), true);
    for (const auto& [id, t] : tables.monsterTemplates) {
        writer.WriteShort(t->id);
        writer.WriteUTF(t->name);
        writer.WriteShort(t->rangeMove);
        writer.WriteSByte(t->speed);
        writer.WriteSByte(t->type);
        writer.WriteSByte(t->dart ? t->dart->id : -1);
        DartTemplateInfo::WriteIcons(writer, t->iconsMove);
        writer.WriteShort(t->iconInjure);
        writer.WriteShort(t->iconAttack);
        writer.WriteShort(t->w);
        writer.WriteShort(t->h);
        writer.WriteSByte(t->dx);
        writer.WriteSByte(t->dy);
    }
}
}  // namespace

// The lock is declared before the table in the class, so it already exists when it is passed in
// here.
MonsterManager::MonsterManager() : templates(lock, RECORD_NAME, ReadMonsterTables, WriteMonsterTables) {}

// Everything is built in a local value, so an exception midway discards the partial tables and
// touches nothing installed.
MonsterManager::Tables MonsterManager::ReadMonsterTables(MyReader& reader) {
    Tables tables;
    for (int i = TableRecord::ReadCount(reader, false, 20); i > 0; --i) {
        auto dart = std::make_shared<MonsterDartTemplate>();
        dart->id = reader.ReadSByte();
        dart->isMeteorite = reader.ReadBool();
        dart->light = DartTemplateInfo::Read(reader);
        dart->bullet = DartTemplateInfo::Read(reader);
        dart->explode = DartTemplateInfo::Read(reader);
        tables.monsterDartTemplates.AddUnique(dart->id, dart, "monster projectile");
    }
    for (int i = TableRecord::ReadCount(reader, true, 20); i > 0; --i) {
        auto t = std::make_shared<MonsterTemplate>();
        t->id = reader.ReadShort();
        t->name = reader.ReadUTF();
        t->rangeMove = reader.ReadShort();
        t->speed = reader.ReadSByte();
        t->type = reader.ReadSByte();
        const int dartId = reader.ReadSByte();
        // Monsters naming the same id share one projectile template. An unknown id rejects the
        // whole read, so no monster from here lacks a projectile.
        t->dart = tables.monsterDartTemplates.Find(dartId);
        if (!t->dart) throw std::runtime_error("monster names a missing projectile " + std::to_string(dartId));
        t->iconsMove = DartTemplateInfo::ReadIcons(reader);
        t->iconInjure = reader.ReadShort();
        t->iconAttack = reader.ReadShort();
        t->w = reader.ReadShort();
        t->h = reader.ReadShort();
        t->dx = reader.ReadSByte();
        t->dy = reader.ReadSByte();
        tables.monsterTemplates.AddUnique(t->id, t, "monster");
    }
    return tables;
}

// Erasing shifts the later entries and may destroy the projectile, so a loop that updates darts
// must allow for the list shrinking during a call.
void MonsterManager::RemoveDart(const MonsterDart* dart) {
    auto it = std::find_if(darts.begin(), darts.end(), [dart](const auto& d) { return d.get() == dart; });
    if (it != darts.end()) darts.erase(it);
}
