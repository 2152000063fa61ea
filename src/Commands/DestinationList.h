#pragma once
// What a destination row needs of the list that listens to it: which destination is the place
// the ship left from, so that the row can mark it. The panel implements it.

class DestinationList {
public:
    virtual ~DestinationList() = default;
    // The index of that destination in the list, -1 for none.
    virtual int LastDestination() const = 0;
};
