#include "GlobalU.h"

Canvas* FktCanvas = nullptr;
Canvas* TabCanvas = nullptr;
Canvas* BezCanvas = nullptr;
TColor AktFarbe = clBlack;

int Teil = 0;
int CursorSchritt = 0;
int YMin = 0, YMax = 0;
int X0 = 0, Y0 = 0;
int EinheitX = 0, EinheitY = 0;
int PixelX = 0, PixelY = 0;
int CursorX = 0, CursorY = 0;
std::array<float, 601> XWerte{};
std::array<float, 601> YWerte{};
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
char OrdnerRichtung = 0;
float SchriftFaktor = 0;
TColor StandardFarbe = clBlack;
int ArgMarkeX = 0, ArgMarkeY = 0;
int FktMarkeX = 0, FktMarkeY = 0;
int StartMin = 0;
int FormLinks = 0, FormOben = 0, FormBreite = 0;

void GlobalInit()
{
    SchalterInit();
    StandardFarbe = RGB(153, 0, 153);
}
