/*
 * Holds the six box systems' pointers; each entry starts as nullptr.
 */
#include "OKoordinaten1U.h"

namespace OKoordinaten1U {

std::array<TKoordSys*, 7> KoordSys{};

}  // namespace OKoordinaten1U
