/*
 * Storage of the shared function handle; it stays null until a scenario window assigns one.
 */
#include "OEingabeU.h"

TFktVariable Fkt;
