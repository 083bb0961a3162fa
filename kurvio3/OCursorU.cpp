/*
 * Hooks KreisAufAchse in as the cursor's special mark at static initialisation.
 */
#include "OCursorU.h"

namespace {

[[maybe_unused]] const bool eingetragen = (CursorSonderMarke = &KreisAufAchse, true);

}  // namespace
