#pragma once
// Small valid data tables, one per server table number (0 item templates ... 10 skill paints),
// written by their owners' own save operations: the seeds of the fuzz targets, the bodies the
// scripted game server sends and the tables tests compare against.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tablefixtures {

// The record the owner of table `index` saves it to.
std::string RecordName(int index);

// Replaces the owner's table `index` by the fixture's entries under `version` (installed as a
// whole table is, which saves it).
void Fill(int index, int version);

// The owner's save of table `index` to its record.
void Save(int index);

// A fresh owner's load of table `index` from its record (the owner's other tables are dropped).
void Load(int index);

// The record's bytes as the server sends them: medals, mounts and bags come with an 8-bit count
// where their record has 16 bits.
std::vector<int8_t> RecordToBody(int index, std::vector<int8_t> record);

// The server's body of table `index` (from its version byte on) with the fixture's entries.
// Built in a scratch record store of its own; the owner (with its other tables) is left empty,
// as a fresh one. Not while a client runs: it switches the record store's folder. `amend`, when
// given, changes the owner's entries after the fixture's fill and before the save (a variant of
// the table for one server).
std::vector<int8_t> ServerBody(int index, int version, const std::function<void()>& amend = {});

// Empties the owner of table `index` (with its other tables), as at a fresh start.
void ResetOwner(int index);

}  // namespace tablefixtures
