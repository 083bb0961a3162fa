#pragma once
// A white surface for the lettering tests whose canvas logs every operation.
#include "../plotlib/LetteringSupport.h"

#include <QImage>

struct Flaeche {
    QImage Bild;
    Canvas C{&Bild};
    QStringList Log;

    explicit Flaeche(int breite = 400, int hoehe = 120) : Bild(breite, hoehe, QImage::Format_RGB32)
    {
        Bild.fill(Qt::white);
        C.Log = &Log;
    }
    TColor At(int x, int y) const { return FromQColor(Bild.pixelColor(x, y)); }
    std::vector<TextAusgabe> Texte() const { return TextAusgaben(Log); }
    // Columns von..bis - 1 of row y in colour f.
    std::vector<int> Spalten(int y, TColor f, int von = 0, int bis = -1) const
    {
        std::vector<int> s;
        for (int x = von; x < (bis < 0 ? Bild.width() : bis); ++x)
            if (At(x, y) == f)
                s.push_back(x);
        return s;
    }
    // The logged operations that begin with anfang ("Polyline", "LineTo").
    QStringList Zeilen(const QString& anfang) const
    {
        QStringList z;
        for (const QString& l : Log)
            if (l.startsWith(anfang))
                z << l;
        return z;
    }
};
