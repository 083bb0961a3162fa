/*
 * Checks that a new TFkt has the colour and flags passed in, zero values, an empty term and 601
 * plain sample points.
 */
#include "OEingabeU.h"

#include <gtest/gtest.h>

TEST(TFktTest, NewRecordHasPlainSamples)
{
    const TColor farbe = RGB(102, 153, 51);
    const TFkt f(farbe, false, false);
    EXPECT_EQ(f.GetFarbe(), farbe);
    EXPECT_FALSE(f.GetAktiv());
    EXPECT_FALSE(f.Geaendert);
    EXPECT_EQ(f.GetK(), 0.0f);
    EXPECT_EQ(f.GetD(), 0.0f);
    EXPECT_TRUE(f.Term.isEmpty());
    EXPECT_EQ(f.GetFixiert(), 0);
    // Every sample starts with kind 'N', zero pixel values and no flags set.
    ASSERT_EQ(f.Punkte.size(), 601u);
    for (const TFktPunkt& p : f.Punkte) {
        ASSERT_EQ(p.Lage, 'N');
        ASSERT_EQ(p.PixelY, 0);
        ASSERT_EQ(p.FixPixelY, 0);
        ASSERT_EQ(p.Y, 0.0f);
        ASSERT_FALSE(p.Fixpunkt || p.Ordnerpunkt || p.InTabelle);
    }
    // The two flags set the active and changed states.
    const TFkt g(farbe, true, true);
    EXPECT_TRUE(g.GetAktiv());
    EXPECT_TRUE(g.Geaendert);
}
