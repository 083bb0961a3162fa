#include "GlobalU.h"

#include "EinfuegenU.h"
#include "FontU.h"

Canvas* FktCanvas = nullptr;
Canvas* BezCanvas = nullptr;
Canvas* TabCanvas = nullptr;

int Teil = 0;
int CursorSchritt = 0;
float YMin = 0, YMax = 0;
int X0 = 0, Y0 = 0;
TColor AktFarbe = clBlack;
float EinheitY = 0;
int PixelY = 0;
int CursorX = 0, CursorY = 0;
TArg XWerte;
int AnzTab = 0;
std::uint8_t EinfZeile = 0;
int AktFkt = 0;
int LinienStaerke = 0;
bool AktFktAktiv = false;
bool ErsteEingabe = false;
bool FktAnzeige = false;
bool GleichungAnzeige = false;
bool TabAnzeige = false;
bool OrdnerAnzeige = false;
bool ArgMarke = false;
bool FktMarke = false;
bool Maximiert = false;
bool EingabeBeendet = false;
char OrdnerRichtung = 0;
int FormLinks = 0, FormOben = 0, FormBreite = 0;
float SchriftFaktor = 0;
std::array<TColor, 9> Farben{};
int ArgMarkeX = 0, ArgMarkeY = 0;
int FktMarkeX = 0, FktMarkeY = 0;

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
