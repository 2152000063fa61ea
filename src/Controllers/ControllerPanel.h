#pragma once
// The panel the server opens or closes (the panel order and the own character's sub-command 37
// alike): a type byte, -1 to close, and for the upgrade panel its titles and lines; and how the
// handlers of the panel's lists hand a list over.
#include <string>

#include "Screens/Panel.h"

class MyReader;

namespace panel_msg {

// Reads the order and carries it out. A type the panel does not have is logged and opens
// nothing: it would show an empty frame that no input could leave. The upgrade texts may end
// before any field; one cut inside a field is logged, and the panel opens with the fields read.
void Open(MyReader& in, Panel& panel, const std::string& from);

// A list message read by read, which gathers the rows as it goes, then handed to the panel by
// hand: whole, or, when the message breaks off, with the rows read whole, the failure then going
// on to the dispatcher.
template <class Read, class Hand>
void ReadList(Read read, Hand hand) {
    try {
        read();
    } catch (...) {
        hand(Panel::Handed::CutShort);
        throw;
    }
    hand(Panel::Handed::Whole);
}

}  // namespace panel_msg
