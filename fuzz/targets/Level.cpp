// The "level" record as a damaged disk may leave it.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "Games/GameCanvas.h"

FUZZ_TARGET(level) {
    fuzz::RecordRoundTrip({"level", [] { GameCanvas::LoadLevel(); }, [] { GameCanvas::SaveLevel(); },
                           [] { return GameCanvas::versionLevel; }, [] { return GameCanvas::levels.size(); }},
                          data, size);
    return 0;
}
