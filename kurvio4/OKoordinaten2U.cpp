/*
 * Holds the graph box's system pointer, nullptr at start.
 */
#include "OKoordinaten2U.h"

namespace OKoordinaten2U {

TKoordSys* KoordSys = nullptr;

}  // namespace OKoordinaten2U
