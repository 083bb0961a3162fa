/*
 * Help requests go through Help, which hands them to a test hook when one is set and otherwise to
 * showHelp: it reads the file's pages, picks the page for the context and shows it in one shared
 * HelpWindow. ReadHelpFile splits the text into pages at "[number] title" lines, and HelpPageHtml
 * turns a page's text into paragraphs and bullet lists. At each request the window is reparented
 * to the modal window active at that moment, and it hides when that window hides. helpFile holds
 * the program's file name for ApplicationHelp.
 */
#include "Help.h"

#include "Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace {

HelpHook helpHook;
QString helpFile;

QString readHelpText(const QString& file)
{
    // The compiled-in resource is tried first, then the file beside the executable, and the first
    // one that opens wins; when neither opens, the empty string makes ReadHelpFile return no
    // pages.
    const QStringList places = {QStringLiteral(":/hilfe/") + file,
                                QDir(QCoreApplication::applicationDirPath()).filePath(file)};
    for (const QString& path : places) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            return QString::fromUtf8(f.readAll());
    }
    return {};
}

// The help window: a choice of topics, the page, a close button. One for the program;
// it belongs to the window that is modal when help is asked for, so that it stays usable
// beside that window, and it closes with that window.
class HelpWindow : public QWidget {
public:
    HelpWindow()
    {
        // Closing only hides the window, so the same object, with its placed_ flag and position,
        // is reused for the next request.
        setAttribute(Qt::WA_DeleteOnClose, false);
        resize(480, 420);

        auto* themaLabel = new QLabel(QStringLiteral("&Thema:"), this);
        thema_ = new QComboBox(this);
        thema_->setObjectName(QStringLiteral("cmbThema"));
        themaLabel->setBuddy(thema_);
        text_ = new QTextBrowser(this);
        text_->setObjectName(QStringLiteral("txtSeite"));
        // Clicking a link does not navigate, so the page shown always stays the one chosen in the
        // combo box.
        text_->setOpenLinks(false);
        auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
        schliessen->setObjectName(QStringLiteral("btnSchliessen"));

        auto* oben = new QHBoxLayout;
        oben->addWidget(themaLabel);
        oben->addWidget(thema_, 1);
        auto* unten = new QHBoxLayout;
        unten->addStretch(1);
        unten->addWidget(schliessen);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(oben);
        layout->addWidget(text_, 1);
        layout->addLayout(unten);

        // activated fires only on a choice made by the user, so the setCurrentIndex call in Show
        // does not run showPage a second time.
        connect(thema_, &QComboBox::activated, this, [this](int i) { showPage(i); });
        connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    }

    void Show(const QString& file, const QList<HelpPage>& pages, int index)
    {
        // The window is reattached before it is filled, because setParent hides the widget;
        // attachTo shows it again if it was visible.
        attachTo(QApplication::activeModalWidget());
        pages_ = pages;
        setWindowTitle(QStringLiteral("Hilfe \u2013 ") + QFileInfo(file).completeBaseName());
        thema_->clear();
        for (const HelpPage& p : pages_)
            thema_->addItem(p.Title);
        thema_->setCurrentIndex(index);
        showPage(index);
        // Only the first showing is placed, so later showings keep any position the user gave it;
        // for example, with a work area from x 0 to 1919 and a width of 480, x = 1919 - 480 - 16 =
        // 1423 and y is the work area's top plus 48.
        if (!isVisible() && !placed_) {
            // First showing: at the right edge of the screen, beside the program's windows.
            placed_ = true;
            if (const QScreen* s = QGuiApplication::primaryScreen()) {
                const QRect frei = s->availableGeometry();
                move(std::max(frei.left(), frei.right() - width() - 16), frei.top() + 48);
            }
        }
        show();
        raise();
        activateWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == owner_ && event->type() == QEvent::Hide)
            hide();
        // Returning false lets the owner still handle its own Hide event.
        return false;
    }

private:
    void attachTo(QWidget* owner)
    {
        // Nothing happens when the owner is unchanged; with no owner, the window is still
        // reparented while it has a parent widget, so that it becomes a window of its own.
        if (owner == owner_ && (owner || !parentWidget()))
            return;
        if (owner_)
            owner_->removeEventFilter(this);
        const bool shown = isVisible();
        owner_ = owner;
        // As a Qt::Window child it stays a separate top-level window, yet it is deleted together
        // with its owner.
        setParent(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        if (owner)
            owner->installEventFilter(this);
        if (shown)
            show();
    }

    void showPage(int i)
    {
        // Indexes outside the page list, such as -1, leave the page unchanged.
        if (i >= 0 && i < pages_.size())
            text_->setHtml(HelpPageHtml(pages_[i]));
    }

    QComboBox* thema_;
    QTextBrowser* text_;
    QList<HelpPage> pages_;
    QPointer<QWidget> owner_;
    bool placed_ = false;
};

// The QPointer becomes null when the window is deleted with its owner, so window() then builds a
// new one.
QPointer<HelpWindow> helpWindow;

// The help window outlives no window it belongs to; a window of its own otherwise.
HelpWindow* window()
{
    if (!helpWindow)
        helpWindow = new HelpWindow;
    return helpWindow;
}

void showHelp(const QString& file, int context)
{
    const QList<HelpPage> pages = ReadHelpFile(file);
    if (pages.isEmpty()) {
        ShowMessage(MsgKind::Error, QStringLiteral("Die Hilfedatei \u201E%1\u201C wurde nicht gefunden.").arg(file));
        return;
    }
    // Context 0 picks the first page even when no page carries number 0; otherwise the first page
    // with a matching number wins, so with contexts [10, 120, 120] and context 120 the index is 1.
    qsizetype index = context == 0 ? 0 : -1;
    for (qsizetype i = 0; i < pages.size() && index < 0; ++i)
        if (pages[i].Context == context)
            index = i;
    if (index < 0) {
        ShowMessage(MsgKind::Error,
                    QStringLiteral("Zu diesem Thema (Nummer %1) gibt es in der Hilfedatei \u201E%2\u201C keine Seite.")
                        .arg(context)
                        .arg(file));
        return;
    }
    window()->Show(file, pages, int(index));
}

}  // namespace

QList<HelpPage> ReadHelpFile(const QString& file)
{
    QList<HelpPage> pages;
    if (file.isEmpty())
        return pages;
    // A line such as "[120] Koordinatensystem" gives Context 120 and Title "Koordinatensystem";
    // lines before the first heading belong to no page and are dropped.
    static const QRegularExpression heading(QStringLiteral("^\\[(\\d+)\\]\\s*(.*)$"));
    const QStringList lines = readHelpText(file).split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Only a ';' in the very first column marks a comment; an indented ';' line counts as
        // text.
        if (line.startsWith(u';'))
            continue;
        const QRegularExpressionMatch m = heading.match(line);
        if (m.hasMatch()) {
            pages.append(HelpPage{m.captured(1).toInt(), m.captured(2).trimmed(), {}});
            continue;
        }
        if (!pages.isEmpty())
            pages.last().Text += line + u'\n';
    }
    for (HelpPage& p : pages)
        p.Text = p.Text.trimmed();
    return pages;
}

QString HelpPageHtml(const HelpPage& page)
{
    QString html = QStringLiteral("<h2 style=\"color:#800000\">%1</h2>").arg(page.Title.toHtmlEscaped());
    QString paragraph;
    bool inList = false;
    auto endParagraph = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
        paragraph.clear();
    };
    auto endList = [&] {
        if (inList)
            html += QStringLiteral("</ul>");
        inList = false;
    };
    // Consecutive text lines join with spaces into one paragraph, "- " lines become items, and a
    // blank line ends both; "a\nb\n\n- x" gives <p>a b</p><ul><li>x</li></ul>.
    for (const QString& raw : page.Text.split(u'\n')) {
        // Trimming first means an indented "- " line still counts as a list item.
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            endParagraph();
            endList();
        } else if (line.startsWith(QStringLiteral("- "))) {
            endParagraph();
            if (!inList)
                html += QStringLiteral("<ul>");
            inList = true;
            html += QStringLiteral("<li>%1</li>").arg(line.mid(2).toHtmlEscaped());
        } else {
            endList();
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    endParagraph();
    endList();
    return html;
}

void Help(const QString& file, int context)
{
    // The hook is copied so that it stays alive if it calls SetHelpHook while it runs.
    HelpHook hook = helpHook;
    if (hook)
        hook(file, context);
    else
        showHelp(file, context);
}

void SetHelpFile(const QString& file)
{
    helpFile = file;
}

QString HelpFile()
{
    return helpFile;
}

void ApplicationHelp(int context)
{
    Help(helpFile, context);
}

HelpHook SetHelpHook(HelpHook hook)
{
    HelpHook previous = helpHook;
    helpHook = std::move(hook);
    return previous;
}
