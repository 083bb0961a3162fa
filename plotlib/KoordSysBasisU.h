#pragma once
// What every program's coordinate system of a 640 x 640 plot box shares: origin and grid
// codes, origin pixel, pixels per grid step, axis letters and unit texts, and the drawing
// of the axes with their captions and labels. The value per grid step, the world mapping
// and the grid and ticks are the program's own (unit OKoordinatenU).
#include "Canvas.h"

#include <QChar>
#include <QString>
#include <functional>

class TKoordSysBasis {
public:
    char Ursprung;  // origin kind
    char Raster;    // grid kind
    int X0;         // origin column
    int Y0;         // origin row
    int PixelX;     // pixels per grid step
    int PixelY;
    QChar NameX;
    QChar NameY;
    QString MassX;  // empty or beginning with '[', at most 10 characters
    QString MassY;

    void SetRaster(char C) { Raster = C; }
    // Axis letters and unit texts; a unit text is kept as the constructor keeps it.
    void SetNameX(QChar C) { NameX = C; }
    void SetNameY(QChar C) { NameY = C; }
    void SetMassX(const QString& Text) { MassX = Masstext(Text); }
    void SetMassY(const QString& Text) { MassY = Masstext(Text); }

    char GetUrsprung() const { return Ursprung; }
    char GetRaster() const { return Raster; }
    int GetX0() const { return X0; }
    int GetY0() const { return Y0; }
    int GetPixelX() const { return PixelX; }
    int GetPixelY() const { return PixelY; }
    QChar GetNameX() const { return NameX; }
    QChar GetNameY() const { return NameY; }
    QString GetMassX() const { return MassX; }
    QString GetMassY() const { return MassY; }

protected:
    // Unit texts longer than 10 characters are cut; a non-empty text t is kept as
    // "[" + t + "]", itself cut to 10 characters.
    TKoordSysBasis(char Ursprung, char Raster, int X0, int Y0, int PixelX, int PixelY, QChar NameX, QChar NameY,
                   const QString& MassX, const QString& MassY);

    static QString Masstext(const QString& Text);

    // White pen, rectangle over the box with the canvas's brush.
    static void Leeren(Canvas* C);
    // Tahoma 8 in black, the captions, both axes and their arrow heads.
    void AchsenUndPfeile(Canvas* C) const;
    // "0" and the labels Text(k, on the x axis) of steps 1, 5 and 10 on both axes, for 'L'
    // also 15, 20 and 25 where they lie inside, for 'U' 15, 20 and 25 on the y axis.
    void Beschriftung(Canvas* C, const std::function<QString(int k, bool XAchse)>& Text) const;
};
