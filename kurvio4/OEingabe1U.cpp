#include "OEingabe1U.h"

namespace OEingabe1U {

std::array<TFkt*, 9> Fkt{};

}  // namespace OEingabe1U
