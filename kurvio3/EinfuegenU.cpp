#include "EinfuegenU.h"

namespace {

// Set before any dialog is created: EinfuegenArt is constant-initialised.
[[maybe_unused]] const bool eingestellt = (EinfuegenArt.KnappeUeberschrift = true, true);

}  // namespace
