#pragma once
// The eleven cached data tables by their index on the wire: 0 item templates, 1 item option
// templates, 2 NPC templates, 3 effects, 4 monsters, 5 medals, 6 levels, 7 frames, 8 mounts, 9 bags,
// 10 skill animations. The data-table message and the fuzz target reach every table through here.
class MyReader;

namespace DataTables {

constexpr int COUNT = 11;

// Replaces table `index` with the server's body, which starts at the table's version byte. The
// whole body is read into a fresh table first: on any failure (an index outside 0 to 10, a body
// that ends early or names what is not there, a repeated id) it throws and the old table and
// version stay, unsaved. On success the version and the contents are installed together and saved.
void ReplaceFromServer(int index, MyReader& body);

// The version the table holds now (-1: none), for the comparison with the server's version list.
// Throws std::out_of_range for an index outside 0 to 10.
int StoredVersion(int index);

}  // namespace DataTables
