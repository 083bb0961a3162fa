#pragma once
// The coordinate system of the 400 x 400 graph box of "Typ – Formel": plot square
// 360 x 360, samples 0..360.
#include "KleineBoxen.h"

namespace OKoordinaten2U {

using TKoordSys = TKleinKoordSys<360>;

// The system of the open window; nullptr while it is closed.
extern TKoordSys* KoordSys;

}  // namespace OKoordinaten2U
