#pragma once
// Kurvio3's cursor: the library's, whose Zeichnen also knows Art 'F', a column where the
// function is not defined: a small open circle on the x axis in the cursor's column,
// whatever row is passed.
#include "../plotlib/OCursorU.h"
