#pragma once
// Kurvio3's value table: the library's rows and routines for the functions 1..5; the
// routines that change rows also write them onto TabCanvas (Arial 12 bold in the row's
// colour, argument ending at x 110 and value at x 290, row i with its top at 19·i + 10).
#include "../plotlib/OTabelleU.h"
