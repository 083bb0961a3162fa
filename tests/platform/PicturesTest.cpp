#include "Pictures.h"

#include "Jpeg.h"
#include "Recorders.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Pictures, FileNameIsCutBeforeTheFirstDotOfTheNameOnly)
{
    const struct {
        const char* chosen;
        const char* saved;
    } faelle[] = {
        {"/home/a/grafik.test.bmp", "/home/a/grafik.jpg"},
        {"/home/a/grafik", "/home/a/grafik.jpg"},
        {"/home/a/grafik.jpg", "/home/a/grafik.jpg"},
        {"/home/a/Bild.JPG", "/home/a/Bild.jpg"},
        {"/home/a.b/c.d/name.x.y", "/home/a.b/c.d/name.jpg"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PictureFileName(f.chosen), f.saved) << f.chosen;
}

TEST(Pictures, FiltersInTheLayoutsFormBecomeQtFilters)
{
    EXPECT_EQ(QtFilter(JpegFilter), "JPEG-Grafikdatei (*.jpg)");
    EXPECT_EQ(QtFilter("Bilder|*.jpg;*.jpeg|Alle Dateien|*.*"), "Bilder (*.jpg *.jpeg);;Alle Dateien (*.*)");
}

TEST(Pictures, SavedPictureKeepsItsDetailAtQualityHundred)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage bild(64, 64, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            bild.setPixel(x, y, (x / 2 + y / 2) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    auto vorher = SetSavePictureDialogHook(
        [&](QWidget*, const QString&, const QString&) { return dir.filePath("muster.png"); });
    EXPECT_TRUE(SavePicture(nullptr, bild));
    SetSavePictureDialogHook(vorher);
    const QImage gelesen = ReadJpegFile(dir.filePath("muster.jpg"));
    ASSERT_EQ(gelesen.size(), bild.size());
    long fehler = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y) {
            const QRgb a = bild.pixel(x, y), b = gelesen.pixel(x, y);
            fehler += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(fehler / (64.0 * 64 * 3), 0.2);  // quality 95 would lose more
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
