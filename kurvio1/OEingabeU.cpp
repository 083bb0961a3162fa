#include "OEingabeU.h"

TFkt* Fkt = nullptr;
