// The fixed positions of the engine's bench command (and of the search benchmark): openings, sharp
// middlegames and endgames, each searched from a fresh game object with the book off. The total of the
// search's moves over the suite is the search's signature: it changes only when the search does.
#pragma once

inline constexpr int kBenchDepth = 4;

inline constexpr const char* kBenchPositions[] = {
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1",
};
