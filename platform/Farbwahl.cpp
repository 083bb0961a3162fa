#include "Farbwahl.h"

#include "Canvas.h"

#include <QColorDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

FarbDialogHook farbDialogHook;

}  // namespace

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
    if (!gewaehlt.isValid())
        return false;
    Farbe = FromQColor(gewaehlt);
    return true;
}
