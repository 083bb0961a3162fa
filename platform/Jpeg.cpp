/*
 * ReadJpeg and ReadJpegFile decode through decode() into an RGB32 QImage. EncodeJpeg flattens the
 * image to RGB888 and calls encode(), which writes into a growing malloc buffer through the
 * Destination callbacks; WriteJpegFile saves the result through QSaveFile. Any libjpeg error
 * reaches errorExit, which longjmps back to the setjmp in decode or encode; that branch destroys
 * the libjpeg object and returns false. A warning that the data ended early sets a flag, and
 * decode then fails as well.
 */
#include "Jpeg.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

// libjpeg reports errors by longjmp: the functions that call it hold no C++ objects of
// their own and write the result through pointers.

namespace {

// Larger pictures are refused rather than allocated.
constexpr long long MaxPixels = 64LL * 1024 * 1024;

// pub must stay the first member, because libjpeg hands back only the jpeg_error_mgr pointer and
// the callbacks cast it to ErrorManager.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool truncated;
};

[[noreturn]] void errorExit(j_common_ptr info)
{
    // Control never returns to libjpeg: the jump makes setjmp return 1 in decode or encode.
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void emitMessage(j_common_ptr info, int level)
{
    // Warnings are not printed; a picture cut short counts as a failure.
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    // Negative levels are warnings; every other warning and all trace messages are dropped
    // silently.
    if (level < 0 && err->pub.msg_code == JWRN_JPEG_EOF)
        err->truncated = true;
}

bool decode(const unsigned char* data, unsigned long size, QImage* out)
{
    jpeg_decompress_struct info;
    ErrorManager err;
    // Zeroing comes first, so the struct holds no stale pointers if the jump happens before
    // creation has finished.
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = emitMessage;
    err.truncated = false;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // YCCK data is also requested as CMYK, so both cases deliver four components per pixel.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    const int w = int(info.output_width), h = int(info.output_height);
    // MaxPixels is 67,108,864, so 8192×8192 is allowed and 8193×8192 is refused.
    if (w <= 0 || h <= 0 || (long long)w * h > MaxPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    *out = QImage(w, h, QImage::Format_RGB32);
    if (out->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const int components = info.output_components;
    // The row buffer comes from libjpeg's image pool and is released by finish or destroy, which
    // keeps the longjmp path free of leaks.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               JDIMENSION(w * components), 1);
    while (info.output_scanline < info.output_height) {
        // y is read before the call, because jpeg_read_scanlines advances output_scanline.
        const int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, row, 1);
        auto* line = reinterpret_cast<QRgb*>(out->scanLine(y));
        const JSAMPLE* s = row[0];
        for (int x = 0; x < w; ++x, s += components) {
            if (cmyk) {
                // Adobe writes CMYK inverted.
                int k = s[3];
                // Each channel is scaled by k/255; for example, s[0] = 200 and k = 128 give 25600
                // / 255 = 100.
                line[x] = qRgb(s[0] * k / 255, s[1] * k / 255, s[2] * k / 255);
            } else {
                line[x] = qRgb(s[0], s[1], s[2]);
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // A cut-off file still decodes fully, but the truncation flag makes the result count as a
    // failure.
    return !err.truncated;
}

// A growing malloc buffer as libjpeg's destination.
struct Destination {
    jpeg_destination_mgr pub;
    unsigned char* buffer;
    size_t capacity;
    size_t length;
};

void outOfMemory(j_compress_ptr info)
{
    // error_exit longjmps, so this call never returns; encode's setjmp branch then frees the
    // buffer.
    info->err->msg_code = JERR_OUT_OF_MEMORY;
    (*info->err->error_exit)(reinterpret_cast<j_common_ptr>(info));
}

void initDestination(j_compress_ptr info)
{
    auto* d = reinterpret_cast<Destination*>(info->dest);
    d->capacity = 64 * 1024;
    d->buffer = static_cast<unsigned char*>(std::malloc(d->capacity));
    if (!d->buffer)
        outOfMemory(info);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = d->capacity;
}

boolean emptyBuffer(j_compress_ptr info)
{
    auto* d = reinterpret_cast<Destination*>(info->dest);
    // libjpeg calls this only when free_in_buffer is 0, so the whole old block is in use: a full
    // 64 KiB block grows to 128 KiB, writing resumes at offset 65536, and 65536 bytes are free.
    size_t bigger = d->capacity * 2;
    auto* b = static_cast<unsigned char*>(std::realloc(d->buffer, bigger));
    // If realloc fails, d->buffer still holds the old block, which encode's cleanup frees.
    if (!b)
        outOfMemory(info);
    d->pub.next_output_byte = b + d->capacity;
    d->pub.free_in_buffer = bigger - d->capacity;
    d->buffer = b;
    d->capacity = bigger;
    return TRUE;
}

void termDestination(j_compress_ptr info)
{
    auto* d = reinterpret_cast<Destination*>(info->dest);
    // Bytes written are the capacity minus the unused rest.
    d->length = d->capacity - d->pub.free_in_buffer;
}

// rgb is Format_RGB888. On success *buffer (malloc'd, freed by the caller) holds *length bytes.
bool encode(const QImage* rgb, int quality, unsigned char** buffer, size_t* length)
{
    jpeg_compress_struct info;
    ErrorManager err;
    Destination dest;
    std::memset(&info, 0, sizeof info);
    // dest starts zeroed so that dest.buffer is null if the jump comes before initDestination;
    // free(nullptr) does nothing.
    std::memset(&dest, 0, sizeof dest);
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = emitMessage;
    err.truncated = false;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(dest.buffer);
        return false;
    }
    jpeg_create_compress(&info);
    dest.pub.init_destination = initDestination;
    dest.pub.empty_output_buffer = emptyBuffer;
    dest.pub.term_destination = termDestination;
    info.dest = &dest.pub;
    info.image_width = JDIMENSION(rgb->width());
    info.image_height = JDIMENSION(rgb->height());
    // Three components in JCS_RGB match RGB888 rows, which hold R, G and B bytes per pixel with no
    // padding between pixels.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE forces baseline-compatible quantization tables.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is non-const, hence the cast.
        JSAMPROW row = const_cast<JSAMPLE*>(rgb->constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    *buffer = dest.buffer;
    *length = dest.length;
    return true;
}

}  // namespace

QImage ReadJpeg(const QByteArray& data)
{
    // Empty data is rejected before libjpeg is touched.
    if (data.isEmpty())
        return {};
    QImage image;
    if (!decode(reinterpret_cast<const unsigned char*>(data.constData()), (unsigned long)data.size(),
                &image))
        return {};
    return image;
}

QImage ReadJpegFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadJpeg(file.readAll());
}

QByteArray EncodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    QImage rgb;
    // Transparent pixels are painted over a white background, because the encoder takes only three
    // channels.
    if (image.hasAlphaChannel()) {
        // Transparent parts become white, as on a window.
        rgb = QImage(image.size(), QImage::Format_RGB888);
        rgb.fill(Qt::white);
        QPainter p(&rgb);
        p.drawImage(0, 0, image);
    } else {
        rgb = image.convertToFormat(QImage::Format_RGB888);
    }
    if (rgb.isNull())
        return {};
    unsigned char* buffer = nullptr;
    size_t length = 0;
    // The quality is clamped, so 0 becomes 1 and 150 becomes 100.
    if (!encode(&rgb, std::clamp(quality, 1, 100), &buffer, &length))
        return {};
    // The bytes are copied into the QByteArray, and the malloc buffer from encode is then freed
    // here.
    QByteArray data(reinterpret_cast<const char*>(buffer), qsizetype(length));
    std::free(buffer);
    return data;
}

bool WriteJpegFile(const QImage& image, const QString& path, int quality, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Native separators are used only in the error texts.
    const QString shown = QDir::toNativeSeparators(path);
    QByteArray data = EncodeJpeg(image, quality);
    if (data.isEmpty())
        return fail(QStringLiteral("Das Bild konnte nicht in das JPEG-Format umgewandelt werden."));
    // QSaveFile writes to a temporary file and renames it over the target on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Die Datei „%1“ kann nicht angelegt werden.").arg(shown));
    // A failed write makes commit() fail too; the temporary file is then removed.
    if (file.write(data) != data.size() || !file.commit())
        return fail(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.").arg(shown));
    return true;
}
