/*
 * Defines the state shared by Kurvio1's windows with zero or black start values; GlobalInit then
 * sets the switches and the standard colour.
 */
#include "GlobalU.h"

int YMin = 0, YMax = 0;
int EinheitX = 0, EinheitY = 0;
int PixelX = 0;
std::array<float, 601> XWerte{};
std::array<float, 601> YWerte{};
int AnzTab = 0;
int AktFkt = 0;
int LinienStaerke = 0;
TColor StandardFarbe = clBlack;
int StartMin = 0;
int FormLinks = 0, FormOben = 0, FormBreite = 0;

void GlobalInit()
{
    SchalterInit();
    StandardFarbe = RGB(153, 0, 153);
}
