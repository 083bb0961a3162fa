// The dialog behaviour of the window library: activation once per showing, modal
// results and the ways of closing, the default button, help, and the radio group.
#include "Form.h"
#include "Help.h"
#include "Recorders.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A TForm with an edit, an Ok button and a help button. It counts Ok clicks, activations and
// deactivations, and keeps the ModalResult it sees at deactivation so the tests can check what the
// form held when it closed.
class Probe : public TForm {
public:
    Probe()
    {
        SetClientSize(300, 120);
        Edit = new QLineEdit(this);
        Edit->setGeometry(10, 10, 100, 24);
        // The Ok button is made with TButtonKind::Ok. The tests expect Return pressed in the edit
        // to click it as the default button.
        Ok = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 200, 80, 90, 30);
        Hilfe = CreateButton(TButtonKind::Help, QStringLiteral("btnHilfe"), 10, 80, 90, 30);
        // Every click is counted, but mrOk is set only when the edit holds text. With an empty
        // edit the click leaves the form open, which the handler test relies on.
        connect(Ok, &QPushButton::clicked, this, [this] {
            ++OkKlicks;
            if (!Edit->text().isEmpty())
                SetModalResult(mrOk);
        });
    }
    QLineEdit* Edit;
    QPushButton* Ok;
    QPushButton* Hilfe;
    int OkKlicks = 0;
    int Aktiviert = 0;
    int Deaktiviert = 0;
    // Stays -1 until FormDeactivate first runs, so a closing that never reached the hook shows up
    // as a mismatch.
    int ErgebnisBeimSchliessen = -1;

protected:
    // The tests expect this once per showing, not each time the window regains activation.
    void FormActivate() override
    {
        ++Aktiviert;
        Edit->setFocus();
    }
    // Records ModalResult here, so the result of each way of closing must already be set when the
    // hook runs.
    void FormDeactivate() override
    {
        ++Deaktiviert;
        ErgebnisBeimSchliessen = ModalResult();
    }
};

// processEvents lets the show and activation events be handled before the caller checks any
// counter.
void Zeigen(QWidget& w)
{
    w.show();
    QApplication::processEvents();
}

}  // namespace

TEST(Form, ActivatesOncePerShowingNotWhenItBecomesActiveAgain)
{
    Probe p;
    Zeigen(p);
    EXPECT_EQ(p.Aktiviert, 1);
    // A message box or a dialog on top and back: the window is activated again by Qt.
    TForm oben;
    Zeigen(oben);
    oben.close();
    // The events are sent straight to the form, so the check does not depend on whether the window
    // manager actually moves focus.
    QEvent deaktiv(QEvent::WindowDeactivate), aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(&p, &deaktiv);
    QApplication::sendEvent(&p, &aktiv);
    p.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(p.Aktiviert, 1);
    EXPECT_EQ(p.Deaktiviert, 0);
    // Hiding counts as the one deactivation. Showing again afterwards activates a second time and
    // reports mrNone.
    p.hide();
    EXPECT_EQ(p.Deaktiviert, 1);
    Zeigen(p);
    EXPECT_EQ(p.Aktiviert, 2);
    EXPECT_EQ(p.ModalResult(), mrNone);
}

TEST(Form, ExecReturnsTheModalResultOfEachWayOfClosing)
{
    // One way of closing: a label for the trace, the action that closes the form, and the result
    // exec must return.
    struct Weg {
        const char* name;
        std::function<void(Probe&)> schliessen;
        int ergebnis;
    };
    const Weg wege[] = {
        {"Enter presses the default button", [](Probe& p) {
             // Typing "1" makes the edit non-empty, so the Ok handler lets mrOk through when
             // Return clicks the default button.
             QTest::keyClicks(p.Edit, QStringLiteral("1"));
             QTest::keyClick(p.Edit, Qt::Key_Return);
         }, mrOk},
        {"Esc", [](Probe& p) { QTest::keyClick(p.Edit, Qt::Key_Escape); }, mrCancel},
        {"title bar", [](Probe& p) { p.close(); }, mrCancel},
        {"hidden from code", [](Probe& p) { p.hide(); }, mrCancel},
        {"SetModalResult", [](Probe& p) { p.SetModalResult(mrAbort); }, mrAbort},
    };
    for (const Weg& w : wege) {
        // SCOPED_TRACE puts the way's name on any failure inside this pass of the loop.
        SCOPED_TRACE(w.name);
        // A fresh Probe for each way, so counters and results from one closing cannot leak into
        // the next.
        Probe p;
        // exec blocks in its own event loop, so the closing action is queued with a zero timeout
        // to run once that loop starts. The captures by reference stay valid because p and w
        // outlive exec.
        QTimer::singleShot(0, &p, [&] { w.schliessen(p); });
        EXPECT_EQ(p.exec(), w.ergebnis);
        EXPECT_EQ(p.ModalResult(), w.ergebnis);
        EXPECT_EQ(p.ErgebnisBeimSchliessen, w.ergebnis);
        // Every way of closing, including hide from code and SetModalResult, must deactivate
        // exactly once.
        EXPECT_EQ(p.Deaktiviert, 1);
    }
}

TEST(Form, AHandlerKeepsTheFormOpenAndSetButtonResultClosesIt)
{
    Probe p;
    Zeigen(p);
    QTest::keyClick(p.Edit, Qt::Key_Return);  // empty edit: the handler keeps it open
    EXPECT_EQ(p.OkKlicks, 1);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.ModalResult(), mrNone);

    auto* zu = new QPushButton(QStringLiteral("Zu"), &p);
    // A plain button given a result with SetButtonResult is expected to close the form with that
    // result when clicked, without any handler of its own.
    p.SetButtonResult(zu, mrIgnore);
    QTest::mouseClick(zu, Qt::LeftButton);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.ModalResult(), mrIgnore);
}

TEST(Form, HelpButtonAndF1ShowTheHelpContext)
{
    std::vector<std::pair<QString, int>> anfragen;
    // Requests go to a hook that records file and context pairs. The previous hook is kept so it
    // can be put back.
    const HelpHook alt = SetHelpHook([&](const QString& f, int c) { anfragen.emplace_back(f, c); });
    SetHelpFile(QStringLiteral("Kurvio3.HLP"));
    Probe p;
    Zeigen(p);
    QTest::mouseClick(p.Hilfe, Qt::LeftButton);
    // With HelpContext still unset, neither the button nor F1 may reach the hook, so only the two
    // later requests are expected.
    QTest::keyClick(p.Edit, Qt::Key_F1);  // no context yet: nothing
    p.HelpContext = 301;
    QTest::mouseClick(p.Hilfe, Qt::LeftButton);
    QTest::keyClick(p.Edit, Qt::Key_F1);
    // Hook and help file are restored before the checks. The recording hook captures a local
    // vector that would dangle after this test.
    SetHelpHook(alt);
    SetHelpFile(QString());
    const std::vector<std::pair<QString, int>> erwartet = {{QStringLiteral("Kurvio3.HLP"), 301},
                                                            {QStringLiteral("Kurvio3.HLP"), 301}};
    EXPECT_EQ(anfragen, erwartet);
    EXPECT_TRUE(p.isVisible());
    // The caption carries an ampersand, which Qt treats as a keyboard mnemonic.
    EXPECT_EQ(p.Hilfe->text(), QStringLiteral("&Hilfe"));
}

TEST(Form, CentresOnTheMainForm)
{
    QWidget haupt;
    haupt.setGeometry(100, 50, 700, 500);
    Zeigen(haupt);
    QWidget* alt = MainForm();
    // The old main form is restored as soon as the probe is placed, so later tests see the usual
    // setting.
    SetMainForm(&haupt);
    Probe p;
    Zeigen(p);
    SetMainForm(alt);
    // The centres may differ by one pixel because the centre of a rectangle with integer
    // coordinates is rounded.
    const QPoint d = p.frameGeometry().center() - haupt.frameGeometry().center();
    EXPECT_LE(std::abs(d.x()), 1);
    EXPECT_LE(std::abs(d.y()), 1);
}

// While the main form is hidden (an exercise window is open) a form centres on the work
// area, and every showing puts it at the same place.
TEST(Form, EveryShowingPutsTheFormAtTheSamePlace)
{
    // Never shown, so the main form counts as hidden and the probe is expected to centre on the
    // screen's work area.
    QWidget haupt;
    QWidget* alt = MainForm();
    SetMainForm(&haupt);
    Probe p;
    QList<QRect> orte;
    for (int i = 0; i < 3; ++i) {
        Zeigen(p);
        orte << p.geometry();
        // Hidden between showings, so each pass tests placement on a new showing.
        p.hide();
    }
    SetMainForm(alt);
    EXPECT_EQ(orte[1], orte[0]);
    EXPECT_EQ(orte[2], orte[0]);
    const QPoint d = orte[0].center() - p.screen()->availableGeometry().center();
    EXPECT_LE(std::abs(d.x()), 1);
    EXPECT_LE(std::abs(d.y()), 1);
}

// Maximised, a form of fixed size fills the screen's work area; back to normal it has its
// size again.
TEST(Form, MaximisedFillsTheWorkArea)
{
    Probe p;
    // The state is set before the first showing, so the form opens maximised.
    p.setWindowState(Qt::WindowMaximized);
    Zeigen(p);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    // The frame may reach past the work area by its decoration, so containment is accepted as well
    // as an exact match.
    EXPECT_TRUE(p.frameGeometry().contains(p.screen()->availableGeometry()) ||
                p.frameGeometry() == p.screen()->availableGeometry())
        << p.frameGeometry().width() << "x" << p.frameGeometry().height();
    // Wider than the client width of 300 proves the window actually grew.
    EXPECT_GT(p.width(), 300);
    // A window manager keeps a window of fixed size at its size, maximised or not.
    EXPECT_NE(p.minimumSize(), p.maximumSize());
    p.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    // Back to normal, it must return to its client size of 300 by 120 and be limited to that size
    // again.
    EXPECT_EQ(p.size(), QSize(300, 120));
    EXPECT_EQ(p.maximumSize(), QSize(300, 120));
}

TEST(RadioGroup, OnlyTheLearnersChoiceRunsTheClickHandler)
{
    QWidget w;
    w.resize(300, 200);
    // Three items under a caption, laid out in one column as the layout check at the end expects.
    TRadioGroup g(QStringLiteral("grpLinien"), QStringLiteral(" Linien "),
                  {QStringLiteral("Dünn"), QStringLiteral("Mittel"), QStringLiteral("Dick")}, 1, &w);
    g.setGeometry(10, 10, 150, 100);
    int klicks = 0;
    g.OnClick = [&] { ++klicks; };
    Zeigen(w);
    // No item is chosen at the start.
    EXPECT_EQ(g.ItemIndex(), -1);
    // Choosing from code must not run OnClick. Only clicks and keys from the user count.
    g.SetItemIndex(2);
    EXPECT_EQ(g.ItemIndex(), 2);
    EXPECT_EQ(klicks, 0);
    QTest::mouseClick(g.Button(0), Qt::LeftButton);
    EXPECT_EQ(g.ItemIndex(), 0);
    EXPECT_EQ(klicks, 1);
    // Clicking the item that is already chosen changes nothing, so no handler call is expected.
    QTest::mouseClick(g.Button(0), Qt::LeftButton);  // already chosen
    EXPECT_EQ(klicks, 1);
    g.Button(0)->setFocus();
    // The Down arrow moves the choice to the next item and counts as a choice by the user.
    QTest::keyClick(g.Button(0), Qt::Key_Down);
    EXPECT_EQ(g.ItemIndex(), 1);
    EXPECT_EQ(klicks, 2);
    // -1 clears the choice, again without running the handler.
    g.SetItemIndex(-1);
    EXPECT_EQ(g.ItemIndex(), -1);
    EXPECT_EQ(klicks, 2);
    // The items fill the box below its caption, one column here.
    EXPECT_LT(g.Button(0)->geometry().bottom(), g.Button(1)->geometry().top());
    EXPECT_LE(g.Button(2)->geometry().bottom(), g.height());
}
