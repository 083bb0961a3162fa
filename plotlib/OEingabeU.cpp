/*
 * Defines the window's function slots; value-initialisation leaves every slot nullptr until a
 * window fills it.
 */
#include <OEingabeU.h>

std::array<TFkt*, MaxFkt + 1> Fkt{};
