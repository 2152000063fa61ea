#include "Effects/EffectManager.h"

#include <stdexcept>
#include <string>

#include "Commons/TableRecord.h"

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
        const int id = image->id;
        if (!tables.effectImages.Add(id, std::move(image)))
            throw std::runtime_error("repeated frame set " + std::to_string(id));
    }
    const int kindCount = TableRecord::ReadCount(reader, true, 8);
    for (int i = 0; i < kindCount; ++i) {
        auto kind = std::make_shared<EffectTimeTemplate>();
        kind->id = reader.ReadShort();
        const int imageId = reader.ReadShort();
        if (imageId != -1) {
            kind->effectImage = tables.effectImages.Find(imageId);
            if (!kind->effectImage) throw std::runtime_error("kind names a missing frame set " + std::to_string(imageId));
        }
        kind->iconId = reader.ReadShort();
        kind->isClearWhenDie = reader.ReadBool();
        kind->isStun = reader.ReadBool();
        const int id = kind->id;
        if (!tables.effectTemplates.Add(id, std::move(kind)))
            throw std::runtime_error("repeated timed-state kind " + std::to_string(id));
    }
    return tables;
}

void EffectManager::LoadEffect() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    Tables loaded;
    int version = -1;
    const bool ok = TableRecord::Load("effect", [&](MyReader& reader) {
        version = reader.ReadSByte();
        loaded = ReadEffects(reader);
    });
    if (ok) {
        effectImages = std::move(loaded.effectImages);
        effectTemplates = std::move(loaded.effectTemplates);
        versionEffect = version;
    } else {
        effectImages.Clear();
        effectTemplates.Clear();
        versionEffect = -1;
    }
}

void EffectManager::SaveEffect() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TableRecord::Save("effect", [&](MyWriter& w) {
        w.writeByte(versionEffect);
        TableRecord::WriteCount(w, effectImages.size(), true);
        for (const auto& [id, image] : effectImages) {
            w.WriteShort(image->id);
            w.WriteShort(image->dx);
            w.WriteShort(image->dy);
            w.WriteShort(static_cast<int>(image->delay & 0xFFFF));
            TableRecord::WriteCount(w, image->icons.size(), false);
            for (int icon : image->icons) w.WriteShort(icon);
        }
        TableRecord::WriteCount(w, effectTemplates.size(), true);
        for (const auto& [id, kind] : effectTemplates) {
            w.WriteShort(kind->id);
            w.WriteShort(kind->effectImage ? kind->effectImage->id : -1);
            w.WriteShort(kind->iconId);
            w.writeBoolean(kind->isClearWhenDie);
            w.writeBoolean(kind->isStun);
        }
    });
}

void EffectManager::SetEffects(int version, Tables tables) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    versionEffect = version;
    effectImages = std::move(tables.effectImages);
    effectTemplates = std::move(tables.effectTemplates);
    SaveEffect();
}

std::shared_ptr<EffectImage> EffectManager::GetEffectImage(int id) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    auto image = effectImages.Find(id);
    if (!image) throw std::out_of_range("no frame set " + std::to_string(id));
    return image;
}

std::shared_ptr<EffectTimeTemplate> EffectManager::GetEffectTemplate(int id) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    auto kind = effectTemplates.Find(id);
    if (!kind) throw std::out_of_range("no timed-state kind " + std::to_string(id));
    return kind;
}
