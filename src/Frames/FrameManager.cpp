/*
 * Turns the look tables into compact binary entries and back, and serves lookups from them.
 * Entries carry no field names, so each write function must list its fields in the same order and
 * width as the matching read function; change both together. The constructor hands these pairs to
 * the cached tables for the records, and server messages pass through the same readers, with
 * narrower counts for medals, mounts and bags. Update steps the shared animations under the lock.
 */
#include "Frames/FrameManager.h"

#include <numeric>
#include <stdexcept>
#include <string>

#include "IOs/TableRecord.h"
#include "Commons/Utils.h"

namespace {

// Both ends are included: 600 to 605 gives 6 icons. last must not be below first - 1, or the
// negative size wraps to a huge one.
std::vector<int> IconRange(int first, int last) {
    std::vector<int> icons(static_cast<size_t>(last - first + 1));
    std::iota(icons.begin(), icons.end(), first);
    return icons;
}

// An 8-bit count, then that many 16-bit icons.
std::vector<int> ReadIcons(MyReader& reader) {
    const int count = TableRecord::ReadCount(reader, false, 2);
    std::vector<int> icons;
    icons.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) icons.push_back(reader.ReadShort());
    return icons;
}

// The count takes one byte, so a list of more than 255 icons does not fit this layout.
void WriteIcons(MyWriter& writer, const std::vector<int>& icons) {
    TableRecord::WriteCount(writer, icons.size(), false);
    for (int icon : icons) writer.WriteShort(icon);
}

template <class T>
void AddUnique(OrderedTable<T>& table, std::shared_ptr<T> entry) {
    // Taken before the move: argument evaluation order is unspecified, so reading entry->id in the
    // call could meet an emptied pointer.
    const int id = entry->id;
    table.AddUnique(id, std::move(entry), "look");
}

// The fields medals, mounts and bags share: id (8-bit), an offset and the delay (16-bit each),
// then the icons.
void ReadLook(MyReader& reader, IconAnimation& look, int& dx, int& dy) {
    // The byte is signed: 200 loads as id -56, and lookups must use that value.
    look.id = reader.ReadSByte();
    dx = reader.ReadShort();
    dy = reader.ReadShort();
    look.delay = reader.ReadShort();
    look.icons = ReadIcons(reader);
}

void WriteLook(MyWriter& writer, const IconAnimation& look, int dx, int dy) {
    writer.writeByte(look.id);
    writer.WriteShort(dx);
    writer.WriteShort(dy);
    writer.WriteShort(look.delay);
    WriteIcons(writer, look.icons);
}

void WriteMedals(MyWriter& w, const OrderedTable<Medal>& medals) {
    TableRecord::WriteCount(w, medals.size(), true);
    for (const auto& [id, medal] : medals) WriteLook(w, *medal, medal->dx, medal->dy);
}

void WriteMounts(MyWriter& w, const OrderedTable<MountTemplate>& mounts) {
    TableRecord::WriteCount(w, mounts.size(), true);
    for (const auto& [id, mount] : mounts) {
        WriteLook(w, *mount, mount->dx, mount->dy);
        w.writeByte(mount->layer);
    }
}

// The template's type is not part of the entry, so a template read back keeps its default 0.
void WriteFrames(MyWriter& w, const OrderedTable<FrameTemplate>& frames) {
    TableRecord::WriteCount(w, frames.size(), true);
    for (const auto& [id, frame] : frames) {
        w.WriteShort(frame->id);
        w.WriteShort(frame->hpBar);
        w.WriteShort(frame->chat);
        WriteIcons(w, frame->dead);
        WriteIcons(w, frame->stand);
        WriteIcons(w, frame->run);
        w.WriteShort(frame->fly);
        w.WriteShort(frame->jump);
        w.WriteShort(frame->fall);
        w.WriteShort(frame->injure);
        TableRecord::WriteCount(w, frame->action.size(), false);
        for (const auto& [key, icon] : frame->action) {
            w.writeByte(key);
            w.WriteShort(icon);
        }
        w.WriteShort(frame->dx);
        w.WriteShort(frame->dy);
        w.WriteShort(frame->width);
        w.WriteShort(frame->height);
    }
}

void WriteBags(MyWriter& w, const OrderedTable<Bag>& bags) {
    TableRecord::WriteCount(w, bags.size(), true);
    for (const auto& [id, bag] : bags) WriteLook(w, *bag, bag->dxFly, bag->dyFly);
    for (const auto& [id, bag] : bags) w.writeBoolean(bag->isFly);
}

}  // namespace

// The lambdas fix the 16-bit count for records. The class declares the lock before the tables, so
// it already exists when they receive it.
FrameManager::FrameManager()
    : medals(lock, "medal", [](MyReader& r) { return ReadMedals(r, true); }, WriteMedals),
      mounts(lock, "mount", [](MyReader& r) { return ReadMounts(r, true); }, WriteMounts),
      frames(lock, "frame", ReadFrames, WriteFrames),
      bags(lock, "bag", [](MyReader& r) { return ReadBags(r, true); }, WriteBags) {
    // Keys are bands: level 35 falls in band 3 and gets icons 612 to 615. Bands 0 and 1 show the
    // same range, as do 7 and 8.
    effectPowers[0] = IconRange(600, 605);
    effectPowers[1] = IconRange(600, 605);
    effectPowers[2] = IconRange(606, 611);
    effectPowers[3] = IconRange(612, 615);
    effectPowers[4] = IconRange(616, 619);
    effectPowers[5] = IconRange(620, 623);
    effectPowers[6] = IconRange(624, 629);
    effectPowers[7] = IconRange(630, 635);
    effectPowers[8] = IconRange(630, 635);
    effectEquips[0] = IconRange(3008, 3015);
    effectEquips[1] = IconRange(3016, 3023);
    effectEquips[2] = IconRange(3000, 3007);
    effectEquips[3] = IconRange(3040, 3047);
    effectEquips[4] = IconRange(3024, 3031);
}

void FrameManager::Init() {
    LoadMedal();
    LoadMount();
    LoadFrame();
    LoadBag();
}

OrderedTable<Medal> FrameManager::ReadMedals(MyReader& reader, bool wideCount) {
    OrderedTable<Medal> table;
    // 8 equals the fewest bytes an entry can take: id 1, offsets and delay 6, icon count 1. A
    // change of fields changes this sum.
    const int count = TableRecord::ReadCount(reader, wideCount, 8);
    for (int i = 0; i < count; ++i) {
        auto medal = std::make_shared<Medal>();
        ReadLook(reader, *medal, medal->dx, medal->dy);
        AddUnique(table, std::move(medal));
    }
    return table;
}

OrderedTable<MountTemplate> FrameManager::ReadMounts(MyReader& reader, bool wideCount) {
    OrderedTable<MountTemplate> table;
    // The 8 bytes of the shared fields plus one for the layer.
    const int count = TableRecord::ReadCount(reader, wideCount, 9);
    for (int i = 0; i < count; ++i) {
        auto mount = std::make_shared<MountTemplate>();
        ReadLook(reader, *mount, mount->dx, mount->dy);
        mount->layer = reader.ReadSByte();
        AddUnique(table, std::move(mount));
    }
    return table;
}

OrderedTable<FrameTemplate> FrameManager::ReadFrames(MyReader& reader) {
    OrderedTable<FrameTemplate> table;
    // With empty lists an entry takes 26 bytes: 6 up to chat, 3 for the icon counts, 8 from fly to
    // injure, 1 for the pose count and 8 for offset and size.
    const int count = TableRecord::ReadCount(reader, true, 26);
    for (int i = 0; i < count; ++i) {
        auto frame = std::make_shared<FrameTemplate>();
        frame->id = reader.ReadShort();
        frame->hpBar = reader.ReadShort();
        frame->chat = reader.ReadShort();
        frame->dead = ReadIcons(reader);
        frame->stand = ReadIcons(reader);
        frame->run = ReadIcons(reader);
        frame->fly = reader.ReadShort();
        frame->jump = reader.ReadShort();
        frame->fall = reader.ReadShort();
        frame->injure = reader.ReadShort();
        const int poses = TableRecord::ReadCount(reader, false, 3);
        for (int k = 0; k < poses; ++k) {
            // Key and icon are read in separate statements because two reads inside one call could
            // run in either order.
            const int key = reader.ReadSByte();
            const int icon = reader.ReadShort();
            frame->SetActionIcon(key, icon);
        }
        frame->dx = reader.ReadShort();
        frame->dy = reader.ReadShort();
        frame->width = reader.ReadShort();
        frame->height = reader.ReadShort();
        AddUnique(table, std::move(frame));
    }
    return table;
}

OrderedTable<Bag> FrameManager::ReadBags(MyReader& reader, bool wideCount) {
    OrderedTable<Bag> table;
    // The ninth byte is the bag's flag, which comes after the last entry.
    const int count = TableRecord::ReadCount(reader, wideCount, 9);
    for (int i = 0; i < count; ++i) {
        auto bag = std::make_shared<Bag>();
        ReadLook(reader, *bag, bag->dxFly, bag->dyFly);
        AddUnique(table, std::move(bag));
    }
    if (count < 1) return table;
    // Flags belong to bags by position alone, so this walk must meet the bags in the order
    // WriteBags wrote them.
    for (const auto& [id, bag] : table) bag->isFly = reader.ReadBool();
    return table;
}

void FrameManager::Update() {
    const int64_t now = Utils::CurrentTimeMillis();
    // Held over all three walks. The mutex is recursive, so a table call made inside them may take
    // it again on this thread.
    std::lock_guard<std::recursive_mutex> guard(lock);
    for (const auto& [id, medal] : medals.Get()) medal->Update(now);
    for (const auto& [id, mount] : mounts.Get()) mount->Update(now);
    for (const auto& [id, bag] : bags.Get()) bag->Update(now);
}

std::shared_ptr<Frame> FrameManager::GetFrame(int id) {
    auto found = frames.Find(id);
    if (!found) return nullptr;
    auto frame = std::make_shared<Frame>();
    // The frame shares ownership of the template, so one made before a table is replaced goes on
    // using the old pictures.
    frame->template_ = std::move(found);
    frame->icon = -1;
    return frame;
}

std::shared_ptr<Mount> FrameManager::GetMount(int id) {
    auto found = mounts.Find(id);
    if (!found) return nullptr;
    auto mount = std::make_shared<Mount>();
    // The animation step lives in the template, so mounts of one template show the same icon at
    // the same moment; position and flight state are each mount's own.
    mount->template_ = std::move(found);
    return mount;
}

std::vector<int> FrameManager::GetEffectPowers(int key) const {
    // Uses find because operator[] would insert missing keys and cannot be called on a const map.
    auto it = effectPowers.find(key);
    return it == effectPowers.end() ? std::vector<int>() : it->second;
}

std::vector<int> FrameManager::GetEffectEquips(int key) const {
    auto it = effectEquips.find(key);
    return it == effectEquips.end() ? std::vector<int>() : it->second;
}
