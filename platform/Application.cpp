#include "Application.h"

#include "Messages.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <new>

namespace {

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

}  // namespace

KurvioApplication::KurvioApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    RegisterFonts();
    // The toolkit's own texts (colour, print and file dialogs, edit menus) in German.
    auto* texte = new QTranslator(this);
    if (texte->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(texte);
    else
        delete texte;
}

bool KurvioApplication::notify(QObject* receiver, QEvent* event)
{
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
