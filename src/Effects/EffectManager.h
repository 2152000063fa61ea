#pragma once
// Owner of the effect table: the frame sets and the timed-state kinds, their version and the
// record "effect". The lock guards both: a replacement holds it only to swap the table read in
// (the read and the save run without it), the main thread for every lookup.
#include <memory>
#include <mutex>
#include <utility>

#include "IOs/CachedTable.h"
#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Effects/EffectImage.h"
#include "Effects/EffectTimeTemplate.h"

class MyReader;

class EffectManager : public SingleInstance<EffectManager> {
public:
    // Both tables of one record or server message.
    struct Tables {
        OrderedTable<EffectImage> effectImages;
        OrderedTable<EffectTimeTemplate> effectTemplates;
    };

    EffectManager();

    // Reads the record; any failure empties both tables and sets the version to -1.
    void LoadEffect() { effects.Load(); }
    void Init() { LoadEffect(); }
    // Writes both tables with the version, in insertion order, as the record "effect".
    void SaveEffect() { effects.Save(); }
    // The entries as the record or the server's message holds them; throws on damaged data
    // (including a kind naming a frame set that is not there).
    static Tables ReadEffects(MyReader& reader);
    // A table sent by the server, from its version byte: read whole, then installed and saved; a
    // body that fails throws and leaves the old tables and version.
    void ReplaceEffects(MyReader& body) { effects.Replace(body); }
    // A table received whole: the version and both tables are replaced and saved.
    void SetEffects(int version, Tables tables) { effects.Set(version, std::move(tables)); }

    // The version (-1: no valid table) and a copy of both tables.
    int VersionEffect() const { return effects.Version(); }
    Tables Effects() const { return effects.Copy(); }
    // The frame set or kind with that id: null for the Find form, std::out_of_range for Get.
    std::shared_ptr<EffectImage> FindEffectImage(int id) const { return effects.Find(&Tables::effectImages, id); }
    std::shared_ptr<EffectImage> GetEffectImage(int id) const {
        return effects.Require(&Tables::effectImages, id, "frame set");
    }
    std::shared_ptr<EffectTimeTemplate> GetEffectTemplate(int id) const {
        return effects.Require(&Tables::effectTemplates, id, "timed-state kind");
    }

private:
    std::recursive_mutex lock;
    CachedTable<Tables> effects;
};
