// The plot box with eight graphs at every line width stays exactly as it was drawn: the
// pixels of the graph colours are compared with checksums of the established output.
#include "AchtGeraden.h"
#include "PaintBox.h"
#include "Pause.h"

#include <QCryptographicHash>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One byte per pixel: 1..8 for the colour of graph 1..8, 0 for anything else.
QByteArray Graphenmaske(const QImage& bild)
{
    QByteArray maske(qsizetype(bild.width()) * bild.height(), '\0');
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const TColor c = FromQColor(QColor(bild.pixel(x, y)));
            for (int i = 1; i <= MaxFkt; ++i)
                if (c == Fkt[i]->Farbe) {
                    maske[qsizetype(y) * bild.width() + x] = char(i);
                    break;
                }
        }
    return maske;
}

TEST(PlotBild, EightGraphsAtEveryLineWidthKeepTheirPixels)
{
    Linear1Umgebung();
    ResetPauseStats();
    const std::uint8_t staerkeVorher = LinienStaerke;

    const struct {
        int staerke;
        const char* pruefsumme;
    } faelle[] = {
        {1, "a6bd35877bd8a10ce70e51dbcb9a6a1bcbcd1ade"},
        {2, "196d0eafca7ba37326822398552ae0d441f2bfba"},
        {3, "5cc3430b51188b740a1a3c5ff44ea1ec203a9895"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.staerke);
        auto* frm = new TfrmLinear1;
        Teil = 3;
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
        LinienStaerke = std::uint8_t(f.staerke);
        AchtGeradenUebernehmen(frm);
        frm->pntFkt->Repaint();
        const QByteArray maske = Graphenmaske(frm->pntFkt->Surface());
        for (int i = 1; i <= MaxFkt; ++i)
            EXPECT_TRUE(maske.contains(char(i))) << "graph " << i;
        const QByteArray summe = QCryptographicHash::hash(maske, QCryptographicHash::Sha1).toHex();
        EXPECT_EQ(summe.toStdString(), f.pruefsumme);
        frm->close();
        delete frm;
    }
    LinienStaerke = staerkeVorher;
}

}  // namespace
