#pragma once
// The eleven cached data tables by the server's table number: 0 item templates, 1 item options,
// 2 NPCs, 3 effects, 4 monsters, 5 medals, 6 levels, 7 frames, 8 mounts, 9 bags, 10 skill paints.
class MyReader;

namespace DataTables {

constexpr int COUNT = 11;

// Replaces table `index` by the server's body (from its version byte on) and saves it. The body
// is read whole before anything changes: on any failure it throws and the old table, its version
// and its record stay as they were. Any thread; holds the owner's lock.
void ReplaceFromServer(int index, MyReader& body);

// The version of table `index` as it stands (-1 when none is loaded).
int StoredVersion(int index);

}  // namespace DataTables
