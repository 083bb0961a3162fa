// The programs' help files and the help window that shows them.
#include "Form.h"
#include "Help.h"
#include "Recorders.h"

#include <QApplication>
#include <QComboBox>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

QWidget* HilfeFenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle().startsWith(QStringLiteral("Hilfe \u2013 ")))
            return w;
    for (QWidget* w : QApplication::allWidgets())
        if (w->isWindow() && w->windowTitle().startsWith(QStringLiteral("Hilfe \u2013 ")))
            return w;
    return nullptr;
}

}  // namespace

TEST(HelpFiles, EachProgramHasAPageForEveryContextItsWindowsAskFor)
{
    const struct {
        const char* datei;
        std::set<int> kontexte;
    } programme[] = {
        {"Kurvio1.HLP", {100, 200, 300, 400, 500, 110, 120}},
        {"Kurvio2.HLP", {100, 200, 300, 400, 500, 600, 120, 130, 230, 330, 420, 430, 510}},
        {"Kurvio3.HLP", {100, 200, 300, 400, 101, 201, 301, 401, 120}},
        {"Kurvio4.HLP", {100, 110, 200, 210}},
        {"Kurvio5.HLP", {100, 101, 102}},
    };
    for (const auto& p : programme) {
        SCOPED_TRACE(p.datei);
        const QList<HelpPage> seiten = ReadHelpFile(QString::fromLatin1(p.datei));
        std::set<int> gefunden;
        for (const HelpPage& s : seiten) {
            EXPECT_TRUE(gefunden.insert(s.Context).second) << "twice: " << s.Context;
            EXPECT_FALSE(s.Title.isEmpty()) << s.Context;
            EXPECT_GT(s.Text.size(), 80) << s.Context;
        }
        EXPECT_EQ(gefunden, p.kontexte);
    }
}

// What the pages say about typing, keys and buttons, held to what the windows do: a
// page must say the first texts and must not say the second ones.
TEST(HelpFiles, PagesPromiseNoMoreThanTheirWindowsDo)
{
    const struct {
        const char* datei;
        int kontext;
        std::vector<const char16_t*> steht;
        std::vector<const char16_t*> fehlt;
    } faelle[] = {
        // Fields that take whole numbers only.
        {"Kurvio3.HLP", 401, {u"nur ganze Zahlen"}, {u"Bruch", u"Brüch"}},
        {"Kurvio2.HLP", 130, {u"als ganze Zahl"}, {u"Bruch", u"Brüch", u"Komma"}},
        {"Kurvio1.HLP", 110, {u"eine ganze Zahl von 0 bis 18"}, {u"Bruch", u"Brüch", u"Komma"}},
        // A cursor that runs along a graph moves with the left and right arrow keys only.
        {"Kurvio1.HLP", 100, {u"Pfeiltasten \u2190 und \u2192"}, {}},
        {"Kurvio2.HLP", 100, {u"Pfeiltasten \u2190 und \u2192"}, {}},
        {"Kurvio2.HLP", 200, {u"Pfeiltasten \u2190 und \u2192"}, {}},
        {"Kurvio3.HLP", 100, {u"Pfeiltasten \u2190 und \u2192"}, {}},
        {"Kurvio5.HLP", 100, {u"Pfeiltasten \u2190 und \u2192"}, {}},
        // Colours and line width act at once; Abbrechen takes back the numbers only.
        {"Kurvio2.HLP", 130, {u"gelten sofort", u"„Abbrechen“ verwirft nur"}, {}},
        {"Kurvio2.HLP", 230, {u"gelten sofort", u"„Abbrechen“ verwirft nur"}, {}},
        {"Kurvio2.HLP", 330, {u"gelten sofort", u"„Abbrechen“ verwirft nur"}, {}},
        {"Kurvio3.HLP", 101, {u"gelten sofort", u"„Abbrechen“ verwirft nur"}, {}},
        {"Kurvio5.HLP", 101, {u"Genauigkeit, Farben und Linienstärke gelten sofort", u"„Abbrechen“ verwirft nur"},
         {}},
        // The evaluation of all rounds opens from the second round on.
        {"Kurvio4.HLP", 100, {u"ab dem zweiten Durchgang"}, {}},
        // The word-problem coordinate dialog names the axes; its OK also deletes every line.
        {"Kurvio2.HLP",
         120,
         {u"„1. Achse“", u"„2. Achse“", u"„Variable“", u"„Bezeichnung“", u"auch alle Geraden gelöscht",
          u"der Cursor springt in den Ursprung"},
         {}},
        // Slope triangles: OK deletes triangles and table, the cursor goes to the graph on the
        // y axis, the scale becomes 20 pixels per step with the range of the chosen origin.
        {"Kurvio2.HLP",
         420,
         {u"„Links-Unten“", u"löscht OK alle Dreiecke und die Wertetabelle", u"auf den Punkt (0 | d) des Graphen",
          u"20 Bildpunkte", u"„Mitte“ von –15 bis 15", u"„Links-Unten“ von 0 bis 30"},
         {u"links unten", u"Cursor springt in den Ursprung"}},
        // Lines are drawn after „Schließen“ only; their equations only while F6 shows them.
        {"Kurvio2.HLP",
         510,
         {u"„Hinzufügen“", u"„Entfernen“", u"erst gezeichnet, wenn du den Dialog mit „Schließen“ verlässt",
          u"solange „Anzeige der Funktionen“ eingeschaltet ist", u"mit F6 oder im Menü „Programmsteuerung“"},
         {u"erscheinen im Fenster neben dem Koordinatensystem"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.datei << " " << f.kontext);
        QString text;
        for (const HelpPage& s : ReadHelpFile(QString::fromLatin1(f.datei)))
            if (s.Context == f.kontext)
                text = s.Text;
        ASSERT_FALSE(text.isEmpty());
        for (const char16_t* t : f.steht)
            EXPECT_TRUE(text.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
        for (const char16_t* t : f.fehlt)
            EXPECT_FALSE(text.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    }
}

TEST(HelpFiles, PageBecomesHeadingParagraphsAndList)
{
    const HelpPage seite{5, QStringLiteral("Titel <1>"),
                         QStringLiteral("Erster Absatz,\nüber zwei Zeilen.\n\n- Punkt a\n- Punkt b\nSchluss")};
    const QString html = HelpPageHtml(seite);
    EXPECT_TRUE(html.contains(QStringLiteral("Titel &lt;1&gt;</h2>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p>Erster Absatz, über zwei Zeilen.</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<ul><li>Punkt a</li><li>Punkt b</li></ul><p>Schluss</p>")));
}

TEST(HelpWindow, ShowsThePageOfTheContextBesideTheProgram)
{
    MessageRecorder meldungen;
    Help(QStringLiteral("Kurvio2.HLP"), 120);
    QApplication::processEvents();
    QWidget* fenster = HilfeFenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->isModal());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Hilfe \u2013 Kurvio2"));
    auto* thema = fenster->findChild<QComboBox*>(QStringLiteral("cmbThema"));
    auto* seite = fenster->findChild<QTextBrowser*>(QStringLiteral("txtSeite"));
    ASSERT_TRUE(thema && seite);
    EXPECT_EQ(thema->currentText(), QStringLiteral("Koordinatensystem"));
    EXPECT_TRUE(seite->toPlainText().contains(QStringLiteral("Argumentwert/Einheitsschritt")));
    SaveGrab(fenster->grab().toImage(), QStringLiteral("Hilfe"));

    // The same window moves to the next topic asked for.
    Help(QStringLiteral("Kurvio2.HLP"), 400);
    EXPECT_EQ(HilfeFenster(), fenster);
    EXPECT_EQ(thema->currentText(), QStringLiteral("Steigungsdreiecke"));
    EXPECT_TRUE(meldungen.Messages.empty());
    fenster->close();
}

TEST(HelpWindow, BelongsToTheModalDialogThatAskedAndClosesWithIt)
{
    TForm dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    Help(QStringLiteral("Kurvio2.HLP"), 120);
    QWidget* fenster = HilfeFenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->parentWidget(), &dialog);
    EXPECT_TRUE(fenster->isWindow());
    EXPECT_TRUE(fenster->isVisible());
    dialog.hide();
    EXPECT_FALSE(fenster->isVisible());
}

TEST(HelpWindow, MissingFileOrPageIsReported)
{
    MessageRecorder meldungen;
    Help(QStringLiteral("Kurvio2.HLP"), 999);
    Help(QStringLiteral("Fehlt.HLP"), 100);
    ASSERT_EQ(meldungen.Messages.size(), 2u);
    EXPECT_EQ(meldungen.Messages[0].Kind, MsgKind::Error);
    EXPECT_TRUE(meldungen.Messages[0].Text.contains(QStringLiteral("999")));
    EXPECT_TRUE(meldungen.Messages[1].Text.contains(QStringLiteral("Fehlt.HLP")));
}
