/*
 * Takes pictures of windows and widgets, puts them on the clipboard, saves them as JPEG and prints
 * them. Each grab first closes open menus and lets the windows repaint. GrabWindow lays the
 * window's self-rendered inside into a screen capture of its frame when X11 allows reading the
 * screen. SavePicture and PrintPicture run a dialog from a replaceable hook or the real Qt one, do
 * the work under a WaitCursor and report failure with ShowMessage; the save folder is remembered
 * between calls.
 */
#include "Pictures.h"

#include "Jpeg.h"
#include "Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

namespace {

SavePictureDialogHook saveDialogHook;
PrintDialogHook printDialogHook;

// The wait cursor for the lifetime of the object, whatever way the work ends.
class WaitCursor {
public:
    // The override cursor is pushed here and popped in the destructor, so it is restored even when
    // writing or printing throws; copying is forbidden so it can never be popped twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Only a real X11 screen can be read back; elsewhere the widgets render themselves.
bool screenReadable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A command chosen from a menu runs while the menu is still on the screen: close every
// open menu and let the windows repaint what it covered.
void closeMenus()
{
    // One popup closes per round, and the cap of 16 bounds the loop.
    for (int i = 0; i < 16; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
    }
    // Only window events run, so no click or key slips in before the picture is taken.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The screen's pixels in the global rectangle r; a null image when they cannot be read.
QImage grabScreen(QWidget* window, const QRect& r)
{
    if (!screenReadable() || r.isEmpty())
        return {};
    QScreen* screen = window->screen();
    if (!screen)
        return {};
    const QPoint origin = screen->geometry().topLeft();
    // grabWindow with window 0 takes the screen, and the global rectangle is made relative to this
    // screen's top left; an image of any other size than asked is refused.
    QImage image = screen->grabWindow(0, r.x() - origin.x(), r.y() - origin.y(), r.width(), r.height()).toImage();
    if (image.size() != r.size())
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

// The folder the save dialog opens in: the one chosen last, at first the user's pictures
// folder (or the home folder).
QString& pictureFolder()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    QString& folder = pictureFolder();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
    }
    return folder;
}

// The file list's dates in German, whatever the machine's locale.
class GermanDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Column 3 of QFileSystemModel holds the modification date; other columns and roles pass
        // through unchanged.
        if (role == Qt::DisplayRole && index.column() == 3) {
            if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel()))
                return GermanDate(files->lastModified(mapToSource(index)));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QString realSaveDialog(QWidget* parent, const QString& filter, const QString& folder)
{
    QFileDialog dialog(parent, QStringLiteral("Bild speichern unter"), folder, filter);
    // The toolkit's own dialog, so that it speaks German; replacing a file is asked by
    // SavePicture.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setProxyModel(new GermanDates(&dialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Speichern in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Speichern"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool realPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

QImage GrabWindow(QWidget* window)
{
    if (!window)
        return {};
    closeMenus();
    // The inside as the window renders itself (never a menu or a box lying over it), in
    // the frame as the screen shows it.
    const QImage inside = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect frame = window->frameGeometry();
    // A frame exists only when the frame and client sizes differ; without one, or when the screen
    // cannot be read, the self-rendered inside is the result.
    QImage image = frame.size() != window->size() ? grabScreen(window, frame) : QImage();
    if (image.isNull())
        return inside;
    QPainter painter(&image);
    // The client area's offset within the frame, such as the title bar height, places the inside
    // over the capture and covers anything that lay on the window.
    painter.drawImage(window->geometry().topLeft() - frame.topLeft(), inside);
    return image;
}

QImage GrabWidget(QWidget* widget)
{
    if (!widget)
        return {};
    closeMenus();
    // A paint box gives its own surface.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString GermanDate(const QDateTime& time)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(time, QStringLiteral("dd. MMM yyyy HH:mm"));
}

void CopyToClipboard(const QImage& image)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image);
}

QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Entries are read in pairs, and a last description without a pattern is dropped.
    // "JPEG-Grafikdatei (*.jpg)|*.jpg" already ends with "(*.jpg)" and is kept;
    // "Bilder|*.jpg;*.bmp" becomes "Bilder (*.jpg *.bmp)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = QString(parts[i + 1]).replace(u';', u' ').trimmed();
        if (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')')))
            filters << description;
        else
            filters << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    // Text with no '|' pair is passed on as a Qt filter itself.
    if (filters.isEmpty() && !filter.isEmpty())
        filters << filter;
    return filters.join(QStringLiteral(";;"));
}

QString PictureFileName(const QString& chosen)
{
    const QFileInfo info(chosen);
    QString name = info.fileName();
    // Only the file name is cut, so "/x/y.z/a.b.png" gives "/x/y.z/a.jpg"; a name starting with
    // '.' leaves only ".jpg".
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return QDir(info.absolutePath()).filePath(name + QStringLiteral(".jpg"));
}

bool SavePicture(QWidget* parent, const QImage& image, const QString& filter)
{
    const SavePictureDialogHook dialog = saveDialogHook ? saveDialogHook : realSaveDialog;
    const QString chosen = dialog(parent, QtFilter(filter), startFolder());
    if (chosen.isEmpty())
        return false;
    // Remembered even when saving is then refused or fails.
    pictureFolder() = QFileInfo(chosen).absolutePath();
    const QString target = PictureFileName(chosen);
    const QFileInfo targetInfo(target);
    if (targetInfo.fileName() == QStringLiteral(".jpg")) {  // nothing left of the name
        ShowMessage(MsgKind::Error, QStringLiteral("„%1“ ist kein gültiger Dateiname!").arg(QFileInfo(chosen).fileName()));
        return false;
    }
    if (targetInfo.exists() &&
        !AskYesNo(QStringLiteral("Die Datei „%1“ ist bereits vorhanden.\rSoll sie ersetzt werden?").arg(targetInfo.fileName())))
        return false;
    QString error;
    bool ok;
    {
        // The wait cursor covers only the writing, not the questions before it or the error
        // message after it.
        WaitCursor wait;
        ok = WriteJpegFile(image, target, 100, &error);
    }
    if (!ok)
        ShowMessage(MsgKind::Error, error);
    return ok;
}

QImage FormImage(QWidget* window)
{
    return window ? window->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

bool PrintPicture(QWidget* parent, const std::function<QImage()>& picture)
{
    QPrinter printer(QPrinter::HighResolution);
    const PrintDialogHook dialog = printDialogHook ? printDialogHook : realPrintDialog;
    if (!dialog(printer, parent))
        return false;
    bool ok = false;
    {
        WaitCursor wait;
        // The picture is taken after the dialog has closed, so the dialog is not in it; an empty
        // function or a null image counts as failure.
        const QImage image = picture ? picture() : QImage();
        QPainter painter;
        if (!image.isNull() && painter.begin(&printer)) {
            const QRect page = painter.viewport();
            QSize size = image.size();
            // The image is scaled to the largest size that fits the viewport with its proportions,
            // at the page's top left; 800×600 on a 4800×6800 page becomes 4800×3600.
            size.scale(page.size(), Qt::KeepAspectRatio);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(QRect(page.topLeft(), size), image);
            // The result of end() decides success, and a failed begin() also leaves ok false.
            ok = painter.end();
        }
    }
    if (!ok)
        ShowMessage(MsgKind::Error, QStringLiteral("Das Formular konnte nicht gedruckt werden: "
                                                   "der Drucker ist nicht bereit."));
    return ok;
}

bool PrintWindow(QWidget* window)
{
    return PrintPicture(window, [window] { return FormImage(window); });
}

SavePictureDialogHook SetSavePictureDialogHook(SavePictureDialogHook hook)
{
    // The previous hook is returned so a test can put it back.
    SavePictureDialogHook previous = std::move(saveDialogHook);
    saveDialogHook = std::move(hook);
    return previous;
}

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook)
{
    PrintDialogHook previous = std::move(printDialogHook);
    printDialogHook = std::move(hook);
    return previous;
}
