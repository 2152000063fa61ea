#pragma once
// The one reset of the whole game between tests: every single instance dropped (the session
// closed first), and the static state of every class that keeps some put back to its start.
namespace GameReset {

void ResetForTests();

}  // namespace GameReset
