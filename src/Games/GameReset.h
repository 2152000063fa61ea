#pragma once
// The resets of the game's state: the end of one session, and the whole game between tests.
namespace GameReset {

// The end of a session (a close, a logout, a lost or given-up connection): the session closed and
// what lived for it put back as a fresh start has it: the stop-reading flag, the loading cover,
// the map-change locks, the names the server gave the shared tabs, the awaited replies. Main thread.
void EndSession();

// Every single instance dropped (the session ended first), and the static state of every class
// that keeps some put back to its start.
void ResetForTests();

}  // namespace GameReset
