#pragma once
// What the icon manager needs of the network side: a way to ask the server for a missing icon.
// The mirror of IconStore, which is what the network side needs of the icon manager.

class IconRequester {
public:
    virtual ~IconRequester() = default;
    // Queues a request for the icon; false when one for the id is already waiting.
    virtual bool AddIconRequest(int iconId) = 0;
};
