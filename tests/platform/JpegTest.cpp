/*
 * Checks the JPEG helpers: EncodeJpeg turns an image into bytes at a given quality, ReadJpeg and
 * ReadJpegFile turn bytes or a file back into an image, and WriteJpegFile saves one. Most tests
 * encode a four-quadrant picture, decode it, and compare one pixel per quadrant within a
 * tolerance, because JPEG compression loses detail. Other tests cover quality against size,
 * transparency, damaged or empty input giving null results, and file writes that replace a file or
 * fail without leaving files behind.
 */
#include "Jpeg.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// 64 by 48 pixels: red, green and blue quadrants painted over a white fill, so the bottom right
// quadrant stays white.
QImage testPicture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 32, 24, QColor(255, 0, 0));
    p.fillRect(32, 0, 32, 24, QColor(0, 128, 0));
    p.fillRect(0, 24, 32, 24, QColor(0, 0, 255));
    return image;
}

// Each channel may differ by up to the tolerance. For example (250, 4, 3) is near (255, 0, 0)
// because 5, 4 and 3 are all at most 12.
bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// One sample inside each quadrant, away from the quadrant edges where compression blurs colours.
// The ASSERT leaves only this helper, not the calling test.
void expectLooksLikeTestPicture(const QImage& image)
{
    ASSERT_EQ(image.size(), QSize(64, 48));
    EXPECT_TRUE(near(image.pixelColor(10, 10), QColor(255, 0, 0)));
    EXPECT_TRUE(near(image.pixelColor(50, 10), QColor(0, 128, 0)));
    EXPECT_TRUE(near(image.pixelColor(10, 40), QColor(0, 0, 255)));
    EXPECT_TRUE(near(image.pixelColor(50, 40), QColor(255, 255, 255)));
}

TEST(Jpeg, EncodeAndDecodeKeepThePicture)
{
    const QByteArray data = EncodeJpeg(testPicture(), 100);
    ASSERT_GT(data.size(), 4);
    // The first two bytes must be the JPEG start-of-image marker.
    EXPECT_EQ(uchar(data[0]), 0xFF);
    EXPECT_EQ(uchar(data[1]), 0xD8);
    expectLooksLikeTestPicture(ReadJpeg(data));
}

TEST(Jpeg, LowerQualityGivesASmallerFile)
{
    // A busy pattern compresses poorly, so the size gap between the two qualities is clear.
    QImage noisy(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            noisy.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    EXPECT_LT(EncodeJpeg(noisy, 30).size(), EncodeJpeg(noisy, 100).size());
}

TEST(Jpeg, TransparentPartsBecomeWhite)
{
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // JPEG stores no alpha, so fully transparent pixels are expected to come back white rather
    // than black.
    const QImage back = ReadJpeg(EncodeJpeg(clear, 100));
    EXPECT_TRUE(near(back.pixelColor(4, 4), Qt::white));
}

TEST(Jpeg, DamagedDataGivesANullImage)
{
    const QByteArray good = EncodeJpeg(testPicture(), 100);
    QByteArray noise(500, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 37 + 11) & 0xFF);
    EXPECT_TRUE(ReadJpeg(QByteArray()).isNull());
    EXPECT_TRUE(ReadJpeg(noise).isNull());
    // Data cut in half must give a null image, not a partly decoded one.
    EXPECT_TRUE(ReadJpeg(good.left(good.size() / 2)).isNull()) << "cut short";
    EXPECT_TRUE(ReadJpeg(good.left(2)).isNull());
    EXPECT_TRUE(ReadJpegFile(QStringLiteral("/nonexistent/bild.jpg")).isNull());
    EXPECT_TRUE(EncodeJpeg(QImage(), 100).isEmpty());
}

TEST(Jpeg, WriteJpegFileWritesOrReplacesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bild.jpg"));
    QString error;
    ASSERT_TRUE(WriteJpegFile(testPicture(), path, 100, &error)) << error.toStdString();
    expectLooksLikeTestPicture(ReadJpegFile(path));

    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::black);
    // The second write goes to the same path with no error pointer and must replace the first
    // picture.
    ASSERT_TRUE(WriteJpegFile(small, path, 100, nullptr));
    EXPECT_EQ(ReadJpegFile(path).size(), QSize(10, 10));
    // Hidden files are listed too, so any temporary file left by the write would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("bild.jpg")}));
}

TEST(Jpeg, FailedWriteReportsInGermanAndLeavesNoFile)
{
    QTemporaryDir dir;
    // The subdirectory does not exist, so the write must fail.
    const QString missing = dir.filePath(QStringLiteral("fehlt/bild.jpg"));
    QString error;
    EXPECT_FALSE(WriteJpegFile(testPicture(), missing, 100, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Datei"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(missing));

    const QString path = dir.filePath(QStringLiteral("leer.jpg"));
    // Writing a null image fails with a message and creates no file.
    EXPECT_FALSE(WriteJpegFile(QImage(), path, 100, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
