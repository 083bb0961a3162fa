#pragma once
// The function record of a made-up program with five function slots and a third
// coefficient: the library's OEingabeU.cpp is compiled against this header, so the
// exercise-window base sees five slots.
#include "Color.h"
#include <OFktBasisU.h>

#include <QString>
#include <array>
#include <cstdint>

class TFkt {
public:
    TFkt(TColor Farbe, bool Aktiv, bool Geaendert);

    TColor Farbe;
    bool Aktiv;
    bool Geaendert;
    float K = 0;
    float C = 0;
    QString Term;
    std::array<TFktPunkt, 601> Punkte{};
    std::uint8_t Fixiert = 0;
};

inline constexpr int MaxFkt = 5;

extern std::array<TFkt*, MaxFkt + 1> Fkt;
