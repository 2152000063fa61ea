#pragma once
// Owner of the four look tables (body frames, mounts, medals, bags), their versions and records
// "frame", "mount", "medal" and "bag", and of the fixed aura icon tables. One lock guards the four
// tables: the data-table thread holds it for a whole replacement and save, the main thread for
// every lookup and every walk.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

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

    OrderedTable<Medal> medals;
    OrderedTable<MountTemplate> mounts;
    OrderedTable<FrameTemplate> frames;
    OrderedTable<Bag> bags;
    int versionMedal = -1;
    int versionFrame = -1;
    int versionMount = -1;
    int versionBag = -1;
    // Aura icons by power band (level / 10) and equipment glow icons by upgrade band.
    std::map<int, std::vector<int>> effectPowers;
    std::map<int, std::vector<int>> effectEquips;
    std::recursive_mutex lock;

    // Start-up: the four records in the order medal, mount, frame, bag.
    void Init();
    // Each reads its record; any failure empties the table and sets its version to -1.
    void LoadMedal();
    void LoadMount();
    void LoadFrame();
    void LoadBag();
    // Each writes its table, in insertion order, under its record name.
    void SaveMedal();
    void SaveMount();
    void SaveFrame();
    void SaveBag();

    // The entries of one table as a record or a server message holds them. wideCount: the count is
    // 16-bit (records) rather than 8-bit (the server's medal, mount and bag messages); frame counts
    // are 16-bit in both. Bags end with one isFly flag per bag. Throws on damaged data.
    static OrderedTable<Medal> ReadMedals(MyReader& reader, bool wideCount);
    static OrderedTable<MountTemplate> ReadMounts(MyReader& reader, bool wideCount);
    static OrderedTable<FrameTemplate> ReadFrames(MyReader& reader);
    static OrderedTable<Bag> ReadBags(MyReader& reader, bool wideCount);
    // A table received whole: its version and entries replace the current ones and are saved.
    void SetMedals(int version, OrderedTable<Medal> table);
    void SetMounts(int version, OrderedTable<MountTemplate> table);
    void SetFrames(int version, OrderedTable<FrameTemplate> table);
    void SetBags(int version, OrderedTable<Bag> table);

    // One game tick: every medal, mount template and bag steps its frame by the clock.
    void Update();
    // A new frame of that template showing nothing yet, or null.
    std::shared_ptr<Frame> GetFrame(int id);
    // A new parked mount of that template, or null.
    std::shared_ptr<Mount> GetMount(int id);
    // The table's own bag (shared by every wearer), or null.
    std::shared_ptr<Bag> GetBag(int id);
    std::shared_ptr<Medal> GetMedal(int id);
    // The icons of a band, or null when the table has no such band.
    const std::vector<int>* GetEffectPowers(int key) const;
    const std::vector<int>* GetEffectEquips(int key) const;
};
