#pragma once
// State shared by the windows of one program, and GlobalInit, which resets it whenever an
// exercise window opens. The globals every program holds alike are in GlobalBasisU, the
// routines every window uses in GlobalRoutinen.
#include <GlobalBasisU.h>

#include <QString>
#include <array>
#include <cstdint>

// Canvas of the slope read-out.
extern Canvas* AnzeigeCanvas;

extern int YMin, YMax;
extern int EinheitX, EinheitY;
extern int PixelX;
extern std::array<float, 601> XWerte;
extern std::array<float, 601> YWerte;
extern std::uint8_t AnzTab;
extern std::uint8_t AktFkt;
extern std::uint8_t LinienStaerke;
extern bool EingabeBeendet;
extern std::array<TColor, 9> Farben;  // 1..8

// The grid kind 'S' draws grey dotted lines.
inline constexpr bool PunktlinienRaster = true;
