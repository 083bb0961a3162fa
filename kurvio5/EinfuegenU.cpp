// The library's table-insert dialog with Kurvio5's size and heading.
#define EINFUEGEN_BREITE 429
#define EINFUEGEN_HOEHE 138
#define EINFUEGEN_KNAPPE_UEBERSCHRIFT
#include "../plotlib/EinfuegenU.cpp"
