#pragma once
// Slope triangles under (or over) the graph of a linear function: a horizontal leg from
// a start point of the graph to the column of an end point, then a vertical leg to that
// end point. The unit keeps the triangles of the slope-triangle window and its marking
// state; the explanation dialog reads the triangles' points.
#include "Canvas.h"

#include <array>
#include <cstdint>

class TDreieck {
public:
    TDreieck() = default;

    std::int32_t Anfang = 0;  // sample index (plot column 0..600) of the start point
    std::int32_t Ende = 0;    // sample index of the end point
    float AnfangX = 0;
    float AnfangY = 0;
    float EndeX = 0;
    float EndeY = 0;
    std::uint8_t Gezeichnet = 0;  // complete and drawn (and listed in the table)
    std::uint8_t Art = 1;         // 1: legs labelled "1" and "k"; 0: labelled Δx and Δy

    void SetAnfang(std::int32_t Index) { Anfang = Index; }
    void SetEnde(std::int32_t Index) { Ende = Index; }
    void SetAnfangsPunkt(float X, float Y)
    {
        AnfangX = X;
        AnfangY = Y;
    }
    void SetEndPunkt(float X, float Y)
    {
        EndeX = X;
        EndeY = Y;
    }
    void SetGezeichnet(std::uint8_t Wert) { Gezeichnet = Wert; }
    void SetArt(std::uint8_t Wert) { Art = Wert; }

    void GetIndizes(std::int32_t& A, std::int32_t& E) const
    {
        A = Anfang;
        E = Ende;
    }
    void GetPunkte(float& AX, float& AY, float& EX, float& EY) const
    {
        AX = AnfangX;
        AY = AnfangY;
        EX = EndeX;
        EY = EndeY;
    }
    std::uint8_t GetArt() const { return Art; }
};

inline constexpr int MaxDreiecke = 6;

// The triangles of the open slope-triangle window, Dreiecke[1..MaxDreiecke]; index 0 is
// unused, all nullptr while the window is closed.
extern std::array<TDreieck*, MaxDreiecke + 1> Dreiecke;
// Triangle slots in use; slot AnzDreiecke is the newest.
extern std::uint8_t AnzDreiecke;
// F3 draws a triangle over one unit from the cursor (true) or between two marked points.
extern bool AutoModus;
// The first point of the next user triangle is marked.
extern bool ErsterPunkt;
// The second point is marked (only between marking and completing).
extern bool ZweiterPunkt;
// The value table shows Δx and Δy beside each triangle's rows.
extern bool Ergaenzen;

// Draws one triangle on C, the legs pixel by pixel in red with PauseMs milliseconds after
// each pixel: the horizontal leg from (X1, Y1) towards X2, then the vertical leg in
// column X2 towards Y2. K, the slope, puts the horizontal leg's label below the leg
// (K >= 0) or above it; Art chooses the labels. Labels use the canvas's font; legs of at
// most 5 pixels get none. Nothing is drawn unless X2 > X1.
void DreieckZeichnen(Canvas* C, int X1, int Y1, int X2, int Y2, unsigned PauseMs, float K, std::uint8_t Art);
