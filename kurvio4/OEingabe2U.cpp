#include "OEingabe2U.h"

namespace OEingabe2U {

std::array<TFkt*, 7> Fkt{};

}  // namespace OEingabe2U
