// The library's lettering, compiled with '|' as an ordinary character.
#define FONTU_STRICH_ALS_ZEICHEN
#include "../plotlib/FontU.cpp"
