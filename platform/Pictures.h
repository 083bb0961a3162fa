#pragma once
// Pictures of the exercise windows: grabbing a window or one of its boxes as the screen
// shows it, the clipboard, saving as a JPEG file through the save-picture dialog and
// printing scaled to the page after the print dialog. The two dialogs sit behind hooks
// that tests replace.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The filter of the save-picture dialogs, in the layouts' form "description|pattern".
inline const QString JpegFilter = QStringLiteral("JPEG-Grafikdatei (*.jpg)|*.jpg");

// The pictures are taken once every open menu has closed and the windows have repainted.
// The whole window: its inside (menu bar and client area) as it renders itself, in its
// frame and title bar as the screen shows them where the window system lets the program
// read the screen; never a menu, dialog or message box lying over it.
QImage GrabWindow(QWidget* window);
// A child widget as it renders itself; for a paint box, its surface.
QImage GrabWidget(QWidget* widget);
// A date as the file lists of the save dialog show it, in German ("05. Dez. 2024 14:30").
QString GermanDate(const QDateTime& time);

// Puts the image on the clipboard as a bitmap.
void CopyToClipboard(const QImage& image);

// "description|pattern|description|pattern" -> "description (pattern);;...". A description
// that already ends with its pattern in brackets is taken as it is.
QString QtFilter(const QString& filter);
// The file a chosen name is saved as: the chosen folder, the name cut before its first
// '.', then ".jpg". A '.' in a folder name is kept.
QString PictureFileName(const QString& chosen);

// The save-picture flow: the dialog opens in the folder chosen last (at first the user's
// pictures folder, or the home folder); on OK the image is written as JPEG at quality 100
// to PictureFileName(chosen) with the wait cursor. A name with nothing left before its
// first '.' is refused with an error message; an existing file is replaced only after a
// Yes. A file that cannot be written is reported with one error message and leaves
// nothing behind. Returns true when the file was written.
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
