#pragma once
// The states of an item on the map.
class ItemMapStatus {
public:
    static constexpr const char16_t* NONE = u"NONE";      // lying on the map
    static constexpr const char16_t* REMOVE = u"REMOVE";  // flying to its picker, removed on arrival
};
