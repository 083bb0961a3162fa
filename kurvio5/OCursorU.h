#pragma once
// Kurvio5's cursor: the library's, whose mark also knows Art 'F' (the function is not
// defined there): a small open circle on the x axis in the cursor's column.
#include "../plotlib/OCursorU.h"
