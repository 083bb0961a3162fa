// The shared state of both halves: resets, the selection frame and the removal of factors 1.
#include "Global1U.h"
#include "Global2U.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(Global, GlobalInitSetztNurDieBeidenSchalter)
{
    // The flags are set to the opposite of what GlobalInit should leave and the pass count is
    // given a value, so the checks show that GlobalInit flips only ErsteEingabe and
    // AufgabeGestellt and keeps Durchgaenge at 3.
    Global1U::ErsteEingabe = false;
    Global1U::AufgabeGestellt = true;
    Global1U::Durchgaenge = 3;
    Global1U::GlobalInit();
    EXPECT_TRUE(Global1U::ErsteEingabe);
    EXPECT_FALSE(Global1U::AufgabeGestellt);
    EXPECT_EQ(Global1U::Durchgaenge, 3);

    Global2U::ErsteEingabe = false;
    Global2U::AufgabeGestellt = true;
    Global2U::Richtig = 2;
    Global2U::GlobalInit();
    EXPECT_TRUE(Global2U::ErsteEingabe);
    EXPECT_FALSE(Global2U::AufgabeGestellt);
    EXPECT_EQ(Global2U::Richtig, 2);
    // The two halves keep their own font factor.
    Global1U::SchriftFaktor = 0.8f;
    // If both halves shared one variable, this assignment would overwrite the 0.8 written just
    // before, and the next check would fail.
    Global2U::SchriftFaktor = 1.0f;
    EXPECT_EQ(Global1U::SchriftFaktor, 0.8f);
}

TEST(Global, RahmenZeichnenUmschliesstDieBox)
{
    QImage bild(250, 250, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Canvas c(&bild);
    const TColor rot = RGB(255, 0, 0);
    // The far corner lands at 2 + 247 = 249, so the last two arguments act as an extent from the
    // start corner; the pen width is still 2 after the call.
    Global1U::RahmenZeichnen(&c, 2, 2, 247, 247, rot);
    const auto at = [&](int x, int y) { return FromQColor(bild.pixelColor(x, y)); };
    // The four sides through the corners (2, 2) and (249, 249), 2 pixels wide.
    for (int i = 2; i <= 249; ++i) {
        ASSERT_EQ(at(i, 2), rot) << i;
        ASSERT_EQ(at(i, 249), rot) << i;
        ASSERT_EQ(at(2, i), rot) << i;
        ASSERT_EQ(at(249, i), rot) << i;
    }
    // The centre and the point (5, 5), just inside the 2-pixel border, stay white, so the frame is
    // only outlined and not filled.
    EXPECT_EQ(at(125, 125), clWhite);
    EXPECT_EQ(at(5, 5), clWhite);
    EXPECT_EQ(c.Pen.Width, 2);

    // White erases it.
    Global2U::RahmenZeichnen(&c, 2, 2, 247, 247, clWhite);
    // Every pixel is checked, not only the four sides, so redrawing in white over the same
    // geometry must cover every pixel the red frame touched.
    for (int i = 0; i < 250; ++i)
        for (int j = 0; j < 250; ++j)
            ASSERT_EQ(at(i, j), clWhite) << i << "," << j;
}

TEST(Global, EinsenEntfernen)
{
    // A "1·" factor before a variable or a bracket is dropped, also after a minus sign and inside
    // an exponent; a factor 2 and a trailing constant 1 stay, and an empty term stays empty.
    const std::pair<QString, QString> faelle[] = {
        {QStringLiteral("-1\u00B7x"), QStringLiteral("-x")},
        {QStringLiteral("x^2+1\u00B7x"), QStringLiteral("x^2+x")},
        {QStringLiteral("1\u00B7e^(1\u00B7x)"), QStringLiteral("e^(x)")},
        {QStringLiteral("2\u00B7x+1"), QStringLiteral("2\u00B7x+1")},
        {QStringLiteral("x-1"), QStringLiteral("x-1")},
        {QString(), QString()},
    };
    for (const auto& [term, ohne] : faelle)
        EXPECT_EQ(Global1U::EinsenEntfernen(term), ohne) << term.toStdString();
}
