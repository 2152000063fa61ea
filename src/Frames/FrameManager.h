#pragma once
// Owner of the four look tables (body frames, mounts, medals, bags), their versions and records
// "frame", "mount", "medal" and "bag", and of the fixed aura icon tables. One lock guards the four
// tables: a replacement holds it only to swap the table read in (the read and the save run
// without it), the main thread for every lookup and every walk.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "IOs/CachedTable.h"
#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Frames/Bag.h"
#include "Frames/Frame.h"
#include "Frames/FrameTemplate.h"
#include "Frames/Medal.h"
#include "Frames/Mount.h"
#include "Frames/MountTemplate.h"

class MyReader;

class FrameManager : public SingleInstance<FrameManager> {
public:
    FrameManager();

    // Start-up: the four records in the order medal, mount, frame, bag.
    void Init();
    // Each reads its record; any failure empties the table and sets its version to -1.
    void LoadMedal() { medals.Load(); }
    void LoadMount() { mounts.Load(); }
    void LoadFrame() { frames.Load(); }
    void LoadBag() { bags.Load(); }
    // Each writes its table, in insertion order, under its record name.
    void SaveMedal() { medals.Save(); }
    void SaveMount() { mounts.Save(); }
    void SaveFrame() { frames.Save(); }
    void SaveBag() { bags.Save(); }

    // The entries of one table as a record or a server message holds them. wideCount: the count is
    // 16-bit (records) rather than 8-bit (the server's medal, mount and bag messages); frame counts
    // are 16-bit in both. Bags end with one isFly flag per bag. Throws on damaged data.
    static OrderedTable<Medal> ReadMedals(MyReader& reader, bool wideCount);
    static OrderedTable<MountTemplate> ReadMounts(MyReader& reader, bool wideCount);
    static OrderedTable<FrameTemplate> ReadFrames(MyReader& reader);
    static OrderedTable<Bag> ReadBags(MyReader& reader, bool wideCount);
    // A table sent by the server, from its version byte, in the message's layout: read whole, then
    // installed and saved; a body that fails throws and leaves the old table and version.
    void ReplaceMedals(MyReader& body) {
        medals.Replace(body, [](MyReader& r) { return ReadMedals(r, false); });
    }
    void ReplaceMounts(MyReader& body) {
        mounts.Replace(body, [](MyReader& r) { return ReadMounts(r, false); });
    }
    void ReplaceFrames(MyReader& body) { frames.Replace(body); }
    void ReplaceBags(MyReader& body) {
        bags.Replace(body, [](MyReader& r) { return ReadBags(r, false); });
    }
    // A table received whole: its version and entries replace the current ones and are saved.
    void SetMedals(int version, OrderedTable<Medal> table) { medals.Set(version, std::move(table)); }
    void SetMounts(int version, OrderedTable<MountTemplate> table) { mounts.Set(version, std::move(table)); }
    void SetFrames(int version, OrderedTable<FrameTemplate> table) { frames.Set(version, std::move(table)); }
    void SetBags(int version, OrderedTable<Bag> table) { bags.Set(version, std::move(table)); }

    // The versions (-1: no valid table) and copies of the tables.
    int VersionMedal() const { return medals.Version(); }
    int VersionMount() const { return mounts.Version(); }
    int VersionFrame() const { return frames.Version(); }
    int VersionBag() const { return bags.Version(); }
    OrderedTable<Medal> Medals() const { return medals.Copy(); }
    OrderedTable<MountTemplate> Mounts() const { return mounts.Copy(); }
    OrderedTable<FrameTemplate> Frames() const { return frames.Copy(); }
    OrderedTable<Bag> Bags() const { return bags.Copy(); }

    // One game tick: every medal, mount template and bag steps its frame by the clock.
    void Update();
    // A new frame of that template showing nothing yet, or null.
    std::shared_ptr<Frame> GetFrame(int id);
    // A new parked mount of that template, or null.
    std::shared_ptr<Mount> GetMount(int id);
    // The table's own bag (shared by every wearer), or null.
    std::shared_ptr<Bag> GetBag(int id) const { return bags.Find(id); }
    std::shared_ptr<Medal> GetMedal(int id) const { return medals.Find(id); }
    // The icons of a band; empty when the table has no such band.
    std::vector<int> GetEffectPowers(int key) const;
    std::vector<int> GetEffectEquips(int key) const;

private:
    std::recursive_mutex lock;
    CachedTable<OrderedTable<Medal>> medals;
    CachedTable<OrderedTable<MountTemplate>> mounts;
    CachedTable<OrderedTable<FrameTemplate>> frames;
    CachedTable<OrderedTable<Bag>> bags;
    // Aura icons by power band (level / 10) and equipment glow icons by upgrade band; fixed once
    // built, so read without the lock.
    std::map<int, std::vector<int>> effectPowers;
    std::map<int, std::vector<int>> effectEquips;
};
