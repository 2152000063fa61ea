/*
 * Defines the layout of the effect table in both directions and hands the two functions to the
 * cached table that loads, saves and replaces it. WriteEffects and ReadEffects must stay in step
 * field by field, because nothing in the data names the fields. Frame sets come before kinds,
 * since a kind refers to its frame set by id.
 */
#include "Effects/EffectManager.h"

#include <stdexcept>
#include <string>

#include "IOs/TableRecord.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"

namespace {
void WriteEffects(MyWriter& w, const EffectManager::Tables& tables) {
    TableRecord::WriteCount(w, tables.effectImages.size(), true);
    for (const auto& [id, image] : tables.effectImages) {
        w.WriteShort(image->id);
        w.WriteShort(image->dx);
        w.WriteShort(image->dy);
        // Only the low 16 bits of the delay are kept, as the field is written as a short.
        w.WriteShort(static_cast<int>(image->delay & 0xFFFF));
        TableRecord::WriteCount(w, image->icons.size(), false);
        for (int icon : image->icons) w.WriteShort(icon);
    }
    TableRecord::WriteCount(w, tables.effectTemplates.size(), true);
    for (const auto& [id, kind] : tables.effectTemplates) {
        w.WriteShort(kind->id);
        // -1 stands for a kind without a frame set; the reader skips the lookup for it.
        w.WriteShort(kind->effectImage ? kind->effectImage->id : -1);
        w.WriteShort(kind->iconId);
        w.writeBoolean(kind->isClearWhenDie);
        w.writeBoolean(kind->isStun);
    }
}
}  // namespace

// lock is declared before effects in the class, so it exists before effects is built and outlives
// it.
EffectManager::EffectManager() : effects(lock, "effect", ReadEffects, WriteEffects) {}

EffectManager::Tables EffectManager::ReadEffects(MyReader& reader) {
    Tables tables;
    const int imageCount = TableRecord::ReadCount(reader, true, 9);
    for (int i = 0; i < imageCount; ++i) {
        auto image = std::make_shared<EffectImage>();
        image->id = reader.ReadShort();
        image->dx = reader.ReadShort();
        image->dy = reader.ReadShort();
        image->delay = reader.ReadShort();
        const int frames = TableRecord::ReadCount(reader, false, 2);
        image->icons.reserve(static_cast<size_t>(frames));
        for (int k = 0; k < frames; ++k) image->icons.push_back(reader.ReadShort());
        // Copied out first: in one call with std::move(image), the pointer could already be
        // emptied when its id is read.
        const int id = image->id;
        tables.effectImages.AddUnique(id, std::move(image), "frame set");
    }
    const int kindCount = TableRecord::ReadCount(reader, true, 8);
    for (int i = 0; i < kindCount; ++i) {
        auto kind = std::make_shared<EffectTimeTemplate>();
        kind->id = reader.ReadShort();
        const int imageId = reader.ReadShort();
        if (imageId != -1) {
            // Looks in the tables just read, not the installed ones, so the kind shares the new
            // frame set object.
            kind->effectImage = tables.effectImages.Find(imageId);
            // Throwing here discards the local tables, so no half-read result reaches the caller.
            if (!kind->effectImage) throw std::runtime_error("kind names a missing frame set " + std::to_string(imageId));
        }
        kind->iconId = reader.ReadShort();
        kind->isClearWhenDie = reader.ReadBool();
        kind->isStun = reader.ReadBool();
        const int id = kind->id;
        tables.effectTemplates.AddUnique(id, std::move(kind), "timed-state kind");
    }
    return tables;
}
