#pragma once
// Pictures of the exercise windows: grabbing a window or one of its boxes as the screen
// shows it, the clipboard, saving as a JPEG file through the save-picture dialog and
// printing scaled to the page after the print dialog. The two dialogs sit behind hooks
// that tests replace.
#include <QImage>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The filter of the save-picture dialogs, in the layouts' form "description|pattern".
inline const QString JpegFilter = QStringLiteral("JPEG-Grafikdatei (*.jpg)|*.jpg");

// The whole window as the screen shows it, frame, title bar and menu included where the
// window system lets the program read the screen; otherwise the window as it renders
// itself (menu included, without the frame).
QImage GrabWindow(QWidget* window);
// The rectangle a child widget occupies in its window, as shown.
QImage GrabWidget(QWidget* widget);

// Puts the image on the clipboard as a bitmap.
void CopyToClipboard(const QImage& image);

// "description|pattern|description|pattern" -> "description (pattern);;...". A description
// that already ends with its pattern in brackets is taken as it is.
QString QtFilter(const QString& filter);
// The file a chosen name is saved as: the chosen folder, the name cut before its first
// '.', then ".jpg". A '.' in a folder name is kept.
QString PictureFileName(const QString& chosen);

// The save-picture flow: the dialog opens in the current folder; on OK the image is
// written as JPEG at quality 100 to PictureFileName(chosen) with the wait cursor. An
// existing file other than the one the dialog confirmed is replaced only after a Yes.
// A file that cannot be written is reported with one error message and leaves nothing
// behind. Returns true when the file was written.
bool SavePicture(QWidget* parent, const QImage& image, const QString& filter = JpegFilter);

// The window's inside as it renders itself: menu and client area, without the frame.
QImage FormImage(QWidget* window);

// The print flow: the print dialog; when it is confirmed, the picture (taken then) is
// printed scaled to fit the page, keeping its proportions, with the wait cursor. A
// printer that cannot be used is reported with an error message. Returns true when the
// page was printed.
bool PrintPicture(QWidget* parent, const std::function<QImage()>& picture);
// Prints FormImage(window).
bool PrintWindow(QWidget* window);

// The save-picture dialog: returns the chosen file ("" = cancelled). `filter` is in Qt's
// form, `folder` the folder it opens in.
using SavePictureDialogHook =
    std::function<QString(QWidget* parent, const QString& filter, const QString& folder)>;
// Replaces the dialog (nullptr = the real one); returns the previous hook.
SavePictureDialogHook SetSavePictureDialogHook(SavePictureDialogHook hook);

// The print dialog on `printer`: returns true when confirmed (tests set up a PDF file).
using PrintDialogHook = std::function<bool(QPrinter& printer, QWidget* parent)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);
