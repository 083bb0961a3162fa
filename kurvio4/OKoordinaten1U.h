#pragma once
// The coordinate systems of the six 250 x 250 graph boxes of "Term – Graph": plot
// square 210 x 210, samples 0..210.
#include "KleineBoxen.h"

#include <array>

namespace OKoordinaten1U {

using TKoordSys = TKleinKoordSys<210>;

// KoordSys[1..6], one per graph box, while the window is open; index 0 is unused.
extern std::array<TKoordSys*, 7> KoordSys;

}  // namespace OKoordinaten1U
