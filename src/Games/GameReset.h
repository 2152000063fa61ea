#pragma once
// The reset of the whole game between tests.
namespace GameReset {

// Every single instance dropped (the session ended first, SessionReset::EndSession), and the
// static state of every class that keeps some put back to its start.
void ResetForTests();

}  // namespace GameReset
