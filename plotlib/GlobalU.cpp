/*
 * Defines this program's own globals; GlobalInit resets the shared switches through SchalterInit,
 * then loads the nine standard colours into Farben.
 */
#include <GlobalU.h>

Canvas* AnzeigeCanvas = nullptr;

int YMin = 0, YMax = 0;
int EinheitX = 0, EinheitY = 0;
int PixelX = 0;
std::array<float, 601> XWerte{};
std::array<float, 601> YWerte{};
std::uint8_t AnzTab = 0;
std::uint8_t AktFkt = 0;
std::uint8_t LinienStaerke = 0;
bool EingabeBeendet = false;
std::array<TColor, 9> Farben{};

void GlobalInit()
{
    SchalterInit();
    Farben = StandardFarben();
}
