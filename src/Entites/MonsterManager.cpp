#include "Entites/MonsterManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Commons/TableRecord.h"
#include "Entites/MonsterDart.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"


void MonsterManager::Clear() {
    std::lock_guard guard(lock);
    monsterTemplates.Clear();
    monsterDartTemplates.Clear();
    versionMonster = -1;
}

void MonsterManager::Init() {
    std::lock_guard guard(lock);
    if (!TableRecord::Load(RECORD_NAME, [this](MyReader& reader) { ReadMonsterTemplate(reader); })) Clear();
}

void MonsterManager::ReadMonsterTemplate(MyReader& reader) {
    std::lock_guard guard(lock);
    Clear();
    try {
        const int version = reader.ReadSByte();
        for (int i = TableRecord::ReadCount(reader, false, 20); i > 0; --i) {
            auto dart = std::make_shared<MonsterDartTemplate>();
            dart->id = reader.ReadSByte();
            dart->isMeteorite = reader.ReadBool();
            dart->light = DartTemplateInfo::Read(reader);
            dart->bullet = DartTemplateInfo::Read(reader);
            dart->explode = DartTemplateInfo::Read(reader);
            if (!monsterDartTemplates.Add(dart->id, dart))
                throw std::runtime_error("monster table: repeated projectile id " + std::to_string(dart->id));
        }
        for (int i = TableRecord::ReadCount(reader, true, 20); i > 0; --i) {
            auto t = std::make_shared<MonsterTemplate>();
            t->id = reader.ReadShort();
            t->name = reader.ReadUTF();
            t->rangeMove = reader.ReadShort();
            t->speed = reader.ReadSByte();
            t->type = reader.ReadSByte();
            const int dartId = reader.ReadSByte();
            t->dart = monsterDartTemplates.Find(dartId);
            if (!t->dart) throw std::runtime_error("monster names a missing projectile " + std::to_string(dartId));
            t->iconsMove = DartTemplateInfo::ReadIcons(reader);
            t->iconInjure = reader.ReadShort();
            t->iconAttack = reader.ReadShort();
            t->w = reader.ReadShort();
            t->h = reader.ReadShort();
            t->dx = reader.ReadSByte();
            t->dy = reader.ReadSByte();
            if (!monsterTemplates.Add(t->id, t))
                throw std::runtime_error("monster table: repeated monster id " + std::to_string(t->id));
        }
        versionMonster = version;
    } catch (...) {
        Clear();
        throw;
    }
}

std::vector<int8_t> MonsterManager::WriteMonsterTemplate() {
    MyWriter writer;
    WriteMonsterTemplate(writer);
    return writer.GetData();
}

void MonsterManager::WriteMonsterTemplate(MyWriter& writer) {
    std::lock_guard guard(lock);
    writer.WriteSByte(versionMonster);
    TableRecord::WriteCount(writer, monsterDartTemplates.size(), false);
    for (const auto& [id, dart] : monsterDartTemplates) {
        writer.WriteSByte(dart->id);
        writer.WriteBool(dart->isMeteorite);
        dart->light.Write(writer);
        dart->bullet.Write(writer);
        dart->explode.Write(writer);
    }
    TableRecord::WriteCount(writer, monsterTemplates.size(), true);
    for (const auto& [id, t] : monsterTemplates) {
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

void MonsterManager::SaveMonsterTemplate() {
    std::lock_guard guard(lock);
    TableRecord::Save(RECORD_NAME, [this](MyWriter& writer) { WriteMonsterTemplate(writer); });
}

std::shared_ptr<MonsterTemplate> MonsterManager::FindMonsterTemplate(int id) {
    std::lock_guard guard(lock);
    return monsterTemplates.Find(id);
}

std::shared_ptr<MonsterTemplate> MonsterManager::GetMonsterTemplate(int id) {
    auto t = FindMonsterTemplate(id);
    if (!t) throw std::out_of_range("no monster template " + std::to_string(id));
    return t;
}

void MonsterManager::RemoveDart(const MonsterDart* dart) {
    auto it = std::find_if(darts.begin(), darts.end(), [dart](const auto& d) { return d.get() == dart; });
    if (it != darts.end()) darts.erase(it);
}
