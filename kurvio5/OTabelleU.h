#pragma once
// Kurvio5's value table: the library's rows and routines for functions 1..5, where "the
// current point" is sample CursorX·k of Fkt[AktFkt] (k its density) and a row keeps the
// cursor column. The routines draw the rows they change onto TabCanvas themselves.
#include "../plotlib/OTabelleU.h"
