#include <GlobalU.h>

Canvas* FktCanvas = nullptr;
Canvas* BezCanvas = nullptr;
Canvas* TabCanvas = nullptr;
Canvas* AnzeigeCanvas = nullptr;

int Teil = 0;
int CursorSchritt = 0;
int YMin = 0, YMax = 0;
int X0 = 0, Y0 = 0;
TColor AktFarbe = clBlack;
int EinheitX = 0, EinheitY = 0;
int PixelX = 0, PixelY = 0;
int CursorX = 0, CursorY = 0;
std::array<float, 601> XWerte{};
std::array<float, 601> YWerte{};
std::uint8_t AnzTab = 0;
std::uint8_t EinfZeile = 0;
std::uint8_t AktFkt = 0;
std::uint8_t LinienStaerke = 0;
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
float SchriftFaktor = 0;
std::array<TColor, 9> Farben{};
int ArgMarkeX = 0, ArgMarkeY = 0;
int FktMarkeX = 0, FktMarkeY = 0;

void GlobalInit()
{
    SchalterInit();
    Farben = StandardFarben();
}
