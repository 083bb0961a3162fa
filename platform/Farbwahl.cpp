/*
 * Builds the panel of a dialog that sets a graph's colour, fills its colour square and line
 * sample, and opens the colour dialog. FarbPanel hands its two labels back through the reference
 * arguments, and FarbfeldZeigen and LinienMuster then fill them. FarbDialog calls the hook when
 * one is set and QColorDialog otherwise.
 */
#include "Farbwahl.h"

#include "Canvas.h"

#include <QColorDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

FarbDialogHook farbDialogHook;

}  // namespace

QFrame* FarbPanel(QWidget* Parent, QLabel*& Farbfeld, QLabel*& Muster)
{
    auto* pnl = new QFrame(Parent);
    pnl->setObjectName(QStringLiteral("pnlF1"));
    pnl->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnl->setGeometry(8, 16, 153, 41);

    Farbfeld = new QLabel(pnl);
    Farbfeld->setObjectName(QStringLiteral("pnlFarbeF1"));
    Farbfeld->setGeometry(12, 10, 20, 20);
    Farbfeld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without autofill, the Window colour that FarbfeldZeigen sets would not be painted.
    Farbfeld->setAutoFillBackground(true);

    Muster = new QLabel(pnl);
    Muster->setObjectName(QStringLiteral("imgF1"));
    Muster->setGeometry(45, 9, 100, 21);
    return pnl;
}

void FarbfeldZeigen(QLabel* Farbfeld, TColor Farbe)
{
    QPalette pal = Farbfeld->palette();
    pal.setColor(QPalette::Window, ToQColor(Farbe));
    Farbfeld->setPalette(pal);
}

void LinienMuster(QLabel* Bild, TColor Farbe, int Staerke, int Von, int Bis)
{
    const int w = Bild->width();
    const int h = Bild->height();
    QImage bild(w, h, QImage::Format_RGB32);
    Canvas c(&bild);
    c.Brush = TBrush{FromQColor(Bild->palette().color(QPalette::Window)), BrushStyle::Solid};
    c.FillRect(0, 0, w, h);
    c.Pen.Color = Farbe;
    c.Pen.Width = Staerke;
    c.MoveTo(Von, h / 2);
    // A negative Bis runs to w, and since LineTo leaves its end pixel, the last column painted is
    // w - 1.
    c.LineTo(Bis < 0 ? w : Bis, h / 2);
    Bild->setPixmap(QPixmap::fromImage(bild));
}

FarbDialogHook SetFarbDialogHook(FarbDialogHook Hook)
{
    FarbDialogHook alt = std::move(farbDialogHook);
    farbDialogHook = std::move(Hook);
    return alt;
}

bool FarbDialog(QWidget* Parent, TColor& Farbe)
{
    if (farbDialogHook)
        return farbDialogHook(Farbe);
    const QColor gewaehlt = QColorDialog::getColor(ToQColor(Farbe), Parent, QStringLiteral("Farbe"));
    // A cancelled QColorDialog returns an invalid colour, so Farbe stays unchanged and false is
    // returned.
    if (!gewaehlt.isValid())
        return false;
    Farbe = FromQColor(gewaehlt);
    return true;
}
