#include "Recorders.h"

#include "Keyboard.h"
#include "Pause.h"

#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

void InstallTestDefaults()
{
    SetMessageHandler([](const MessageEvent&) { return false; });
    SetBeepHandler([] {});
    SetCapsLockHook([] {});
}

MessageRecorder::MessageRecorder()
{
    previousMessage_ = SetMessageHandler([this](const MessageEvent& e) {
        Messages.push_back(e);
        if (!e.YesNo || Answers.empty())
            return false;
        bool a = Answers.front();
        Answers.pop_front();
        return a;
    });
    previousBeep_ = SetBeepHandler([this] { ++Beeps; });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageHandler(previousMessage_);
    SetBeepHandler(previousBeep_);
}

std::vector<QString> MessageRecorder::Texts() const
{
    std::vector<QString> t;
    for (const auto& m : Messages)
        t.push_back(m.Text);
    return t;
}

static CapsLockRecorder* activeCapsRecorder = nullptr;

CapsLockRecorder::CapsLockRecorder()
{
    activeCapsRecorder = this;
    SetCapsLockHook([] {
        if (activeCapsRecorder)
            ++activeCapsRecorder->Calls;
    });
}

CapsLockRecorder::~CapsLockRecorder()
{
    activeCapsRecorder = nullptr;
    SetCapsLockHook([] {});
}

QString SaveGrab(const QImage& image, const QString& name)
{
    QByteArray dir = qgetenv("KURVIO_GRAB_DIR");
    if (dir.isEmpty())
        return {};
    QDir().mkpath(QString::fromLocal8Bit(dir));
    QString path = QString::fromLocal8Bit(dir) + "/" + name + ".png";
    image.save(path, "PNG");
    return path;
}

void ImDialog(std::function<void(QWidget*)> f)
{
    QTimer::singleShot(0, [f] {
        // While the program waits for the window system it takes no input: the dialog is
        // not up yet.
        if (InWindowWait()) {
            QTimer::singleShot(10, [f] { ImDialog(f); });
            return;
        }
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        f(d);
    });
}

QStringList TabFolge(QWidget* window)
{
    QStringList namen;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        const bool knopf = qobject_cast<QRadioButton*>(w) && w->parentWidget();
        const QString name = knopf ? w->parentWidget()->objectName() : w->objectName();
        if (namen.isEmpty() || namen.back() != name)
            namen << name;
    }
    return namen;
}

std::vector<Schliessweg> AndereSchliesswege()
{
    auto knopf = [](QWidget& d, const char* name) { return d.findChild<QPushButton*>(QString::fromLatin1(name)); };
    return {
        {"Abbrechen", [knopf](QWidget& d) { QTest::mouseClick(knopf(d, "btnAbbrechen"), Qt::LeftButton); }},
        {"Esc", [knopf](QWidget& d) { QTest::keyClick(knopf(d, "btnOk"), Qt::Key_Escape); }},
        {"title bar", [](QWidget& d) { d.close(); }},
    };
}
