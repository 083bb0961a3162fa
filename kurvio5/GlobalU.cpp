#include "GlobalU.h"

#include "EinfuegenU.h"
#include "FontU.h"

float YMin = 0, YMax = 0;
float EinheitY = 0;
TArg XWerte;
int AnzTab = 0;
int AktFkt = 0;
int LinienStaerke = 0;
bool EingabeBeendet = false;
int FormLinks = 0, FormOben = 0, FormBreite = 0;
std::array<TColor, 9> Farben{};

void GlobalInit()
{
    SchalterInit();
    Farben = StandardFarben();
}

// Kurvio5's settings of shared library units, made at program start: its terms hold the
// bars of an absolute value, and its table-insert dialog has its own size and heading.
namespace {
const bool Einstellungen = [] {
    StrichSchaltetSchwarz = false;
    EinfuegenArt = TEinfuegenArt{429, 138, true};
    return true;
}();
}  // namespace
