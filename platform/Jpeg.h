#pragma once
// JPEG pictures through libjpeg.
#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes JPEG data; a null image on failure.
QImage ReadJpeg(const QByteArray& data);
QImage ReadJpegFile(const QString& path);
// Encodes an image; an empty array on failure.
QByteArray EncodeJpeg(const QImage& image, int quality);
// Writes the file through a temporary file in the same folder that replaces the target
// only when complete. On failure returns false with a German sentence in *error and
// leaves no file behind.
bool WriteJpegFile(const QImage& image, const QString& path, int quality, QString* error);
