#pragma once
// Kurvio3's table-insert dialog: the library's, with the row group headed
// "Zeilennummer: 1" or "Zeilennummer: 1 bis " and the number of rows, without blanks
// around the text.
#include "../plotlib/EinfuegenU.h"
