#include <KoordSysBasisU.h>

TKoordSysBasis::TKoordSysBasis(char Ursprung, char Raster, int X0, int Y0, int PixelX, int PixelY, QChar NameX,
                               QChar NameY, const QString& MassX, const QString& MassY)
    : Ursprung(Ursprung), Raster(Raster), X0(X0), Y0(Y0), PixelX(PixelX), PixelY(PixelY), NameX(NameX), NameY(NameY),
      MassX(Masstext(MassX)), MassY(Masstext(MassY))
{
}

QString TKoordSysBasis::Masstext(const QString& Text)
{
    const QString t = Text.left(10);
    if (t.isEmpty())
        return t;
    return (QLatin1Char('[') + t + QLatin1Char(']')).left(10);
}

void TKoordSysBasis::Leeren(Canvas* C)
{
    C->Pen.Width = 1;
    C->Pen.Color = clWhite;
    C->Rectangle(0, 0, 640, 640);
}

void TKoordSysBasis::AchsenUndPfeile(Canvas* C) const
{
    C->Pen.Width = 1;
    C->Pen.Color = clBlack;
    C->Font.Color = clBlack;
    C->Font.Name = QStringLiteral("Tahoma");
    C->Font.SetSize(8);
    C->Font.Bold = false;
    C->Font.Italic = false;
    C->Font.Underline = false;

    const int ax = X0 + 20;  // column of the y axis
    const int ay = Y0 + 20;  // row of the x axis

    // Captions: letter, blank, unit text.
    const QString TextX = NameX + QLatin1Char(' ') + MassX;
    C->TextOut(638 - C->TextWidth(TextX), ay + 5, TextX);
    C->TextOut(ax + 8, 3, NameY + QLatin1Char(' ') + MassY);

    C->MoveTo(10, ay);
    C->LineTo(626, ay);
    C->MoveTo(625, ay - 3);
    C->LineTo(625, ay + 3);
    C->LineTo(638, ay);
    C->LineTo(625, ay - 3);
    C->MoveTo(ax, 630);
    C->LineTo(ax, 14);
    C->MoveTo(ax - 3, 15);
    C->LineTo(ax + 4, 15);
    C->LineTo(ax, 2);
    C->LineTo(ax - 3, 15);
}

void TKoordSysBasis::Beschriftung(Canvas* C, const std::function<QString(int k, bool XAchse)>& Text) const
{
    const int ax = X0 + 20;
    const int ay = Y0 + 20;
    C->Pen.Color = clBlack;
    C->TextOut(ax - 9, ay + 2, QStringLiteral("0"));

    auto xMarke = [&](int k) {
        const QString t = Text(k, true);
        C->TextOut(ax + k * PixelX - C->TextWidth(t) / 2, ay + 4, t);
    };
    auto yMarke = [&](int k) {
        const QString t = Text(k, false);
        C->TextOut(ax + 5, ay - k * PixelY - C->TextHeight(t) / 2, t);
    };
    for (int k : {1, 5, 10}) {
        xMarke(k);
        yMarke(k);
    }
    if (Ursprung == 'L') {
        for (int k : {15, 20, 25}) {
            if (ax + k * PixelX < 620)
                xMarke(k);
            if (ay - k * PixelY > 20)
                yMarke(k);
        }
    } else if (Ursprung == 'U') {
        for (int k : {15, 20, 25})
            yMarke(k);
    }
}
