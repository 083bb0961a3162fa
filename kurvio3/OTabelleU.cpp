/*
 * Hooks TabZeilenMalen in as the table's row writer at static initialisation.
 */
#include "OTabelleU.h"

namespace {

[[maybe_unused]] const bool eingetragen = (TabZeilenSchreiben = &TabZeilenMalen, true);

}  // namespace
