#pragma once
// The end of one session, below the game's entry so that the screens that end a session reach it.
namespace SessionReset {

// The end of a session (a close, a logout, a lost or given-up connection): the session closed and
// what lived for it put back as a fresh start has it: the stop-reading flag, the loading cover,
// the map-change locks, the names the server gave the shared tabs, the awaited replies. Main thread.
void EndSession();

}  // namespace SessionReset
