#pragma once
// A dictionary from int ids to shared entries that enumerates in insertion order. The data tables
// are saved and read back in that order, and some records (the bag flags) depend on it.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class OrderedTable {
public:
    using Entry = std::pair<int, std::shared_ptr<T>>;

    // Adds the entry under its id; false (and nothing added) when the id is already there.
    bool Add(int id, std::shared_ptr<T> value) {
        if (index.contains(id)) return false;
        index.emplace(id, entries.size());
        entries.emplace_back(id, std::move(value));
        return true;
    }
    // Adds the entry under its id; a repeated id is a damaged table and throws, naming what.
    void AddUnique(int id, std::shared_ptr<T> value, const char* what) {
        if (!Add(id, std::move(value))) throw std::runtime_error(std::string("repeated ") + what + " " + std::to_string(id));
    }
    // The entry under that id, or null.
    std::shared_ptr<T> Find(int id) const {
        auto it = index.find(id);
        return it == index.end() ? nullptr : entries[it->second].second;
    }
    // The entry under that id; throws std::out_of_range, naming what, when there is none.
    std::shared_ptr<T> Require(int id, const char* what) const {
        auto entry = Find(id);
        if (!entry) throw std::out_of_range(std::string("no ") + what + " " + std::to_string(id));
        return entry;
    }
    bool Contains(int id) const { return index.contains(id); }
    void Clear() {
        entries.clear();
        index.clear();
    }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<int, size_t> index;
};
