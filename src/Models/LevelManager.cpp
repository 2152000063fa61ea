/*
 * Reads, writes and hands out the level table, leaving versioning, storage and swapping to the
 * CachedTable member. Callers get copies of rows, so they can keep them after the table is
 * replaced.
 */
#include "Models/LevelManager.h"

#include <memory>
#include <utility>

#include "IOs/TableRecord.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"

namespace {
// Smallest row in bytes, for checking the count against the bytes left.
constexpr int kMinLevelBytes = 12;

// Field order and widths have to mirror ReadLevels, or saved records can no longer be read back.
void WriteLevels(MyWriter& writer, const OrderedTable<Level>& table) {
    TableRecord::WriteCount(writer, table.size(), true);
    for (const auto& [id, level] : table) {
        writer.WriteShort(level->id);
        writer.WriteUTF(level->name);
        writer.WriteLong(level->power);
    }
}
}  // namespace

// lock is declared before levels in the class, so it exists before the table receives it and
// outlives it.
LevelManager::LevelManager() : levels(lock, "level", ReadLevels, WriteLevels) {}

OrderedTable<Level> LevelManager::ReadLevels(MyReader& reader) {
    OrderedTable<Level> table;
    const int count = TableRecord::ReadCount(reader, true, kMinLevelBytes);
    for (int i = 0; i < count; ++i) {
        auto level = std::make_shared<Level>();
        level->id = reader.ReadShort();
        level->name = reader.ReadUTF();
        level->power = reader.ReadLong();
        table.AddUnique(level->id, level, "level");
    }
    return table;
}

void LevelManager::SetLevels(int version, const std::vector<Level>& rows) {
    OrderedTable<Level> table;
    // The new table is built completely before Set, so a repeated id throws while the old one is
    // still installed.
    for (const Level& level : rows) table.AddUnique(level.id, std::make_shared<Level>(level), "level");
    levels.Set(version, std::move(table));
}

std::vector<Level> LevelManager::Levels() const {
    std::vector<Level> rows;
    for (const auto& [id, level] : levels.Copy()) rows.push_back(*level);
    return rows;
}

std::optional<Level> LevelManager::FindLevel(int id) const {
    // Copies the row out instead of exposing the shared object.
    if (auto level = levels.Find(id)) return *level;
    return std::nullopt;
}
