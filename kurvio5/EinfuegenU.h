#pragma once
// Kurvio5's table-insert dialog: the library's, 429 x 138, its heading "Zeilennummer: 1"
// or "Zeilennummer: 1 bis " and the row count.
#include "../plotlib/EinfuegenU.h"
