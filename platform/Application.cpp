#include "Application.h"

#include "Color.h"
#include "Messages.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPalette>
#include <QWidget>
#include <QTranslator>
#include <new>

namespace {

// The windows are laid out in pixels at 96 dpi: a desktop scale must neither repeat pixels
// nor, unless the user asks for another font resolution, grow the fonts. Runs before the
// toolkit reads its settings.
int& pixelLayout(int& argc)
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    return argc;
}

void reportError(const QString& text, bool later)
{
    if (later) {
        // A box opened inside a paint would paint recursively: show it once the paint is over.
        QMetaObject::invokeMethod(
            qApp, [text] { ShowMessage(MsgKind::Error, text); }, Qt::QueuedConnection);
    } else {
        ShowMessage(MsgKind::Error, text);
    }
}

QString describeCurrentException()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Zu wenig Arbeitsspeicher.");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler.");
    }
}

// A character key with Alt that reached a text field, so that no accelerator took it, types
// nothing there, as in the classic window library.
bool AltTypesNothing(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Alt stands for AltGr, which types.
    const bool alt = (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
    return alt && !key->text().isEmpty() && key->text().at(0).isPrint() &&
           static_cast<QWidget*>(receiver)->testAttribute(Qt::WA_InputMethodEnabled);
}

}  // namespace

KurvioApplication::KurvioApplication(int& argc, char** argv) : QApplication(pixelLayout(argc), argv)
{
    setQuitOnLastWindowClosed(false);
    RegisterFonts();
    // One look for every window and dialog: the button face of the layouts.
    setPalette(QPalette(ToQColor(clBtnFace)));
    // The desktop's font as it stands: a widget given it keeps it whole instead of taking
    // its parent's size and weight (menu bars of windows with a bold form font).
    QFont schrift = font();
    schrift.setResolveMask(QFont::AllPropertiesResolved);
    setFont(schrift);
    // The toolkit's own texts (colour, print and file dialogs, edit menus) in German.
    auto* texte = new QTranslator(this);
    if (texte->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(texte);
    else
        delete texte;
}

bool KurvioApplication::notify(QObject* receiver, QEvent* event)
{
    if (AltTypesNothing(receiver, event))
        return true;
    const bool paint = event->type() == QEvent::Paint;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportError(describeCurrentException(), paint);
    }
    return false;
}

void RegisterFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const QStringList folders = {QStringLiteral("/usr/share/wine/fonts"),
                                 QStringLiteral("/usr/lib/wine/fonts"),
                                 QStringLiteral("/usr/share/fonts/truetype/wine")};
    for (const QString& folder : folders) {
        QDir dir(folder);
        const QStringList files = dir.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files);
        for (const QString& file : files)
            QFontDatabase::addApplicationFont(dir.filePath(file));
        if (!files.isEmpty())
            return;
    }
}

void RunHandler(const std::function<void()>& f)
{
    try {
        f();
    } catch (...) {
        reportError(describeCurrentException(), false);
    }
}
