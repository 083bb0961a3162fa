#include "OCursorU.h"

#include "GlobalU.h"

namespace {

// Art 'F', a sample where the function is not defined: a small open circle on the x axis
// in the cursor's column, whatever row is passed.
void KreisAufAchse(Canvas* C, int X, int /*Y*/, char Art)
{
    if (Art == 'F')
        C->Ellipse(X + 15, Y0 + 15, X + 26, Y0 + 26);
}

[[maybe_unused]] const bool eingetragen = (CursorSonderMarke = &KreisAufAchse, true);

}  // namespace
