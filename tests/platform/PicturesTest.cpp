/*
 * Tests the picture helpers. It checks how a chosen file name becomes the saved JPEG name, how
 * filter strings turn into Qt filters, and how German dates are formatted. It also checks how
 * SavePicture reacts to invalid names, existing files and the folder its dialog opens in. The save
 * tests swap in a dialog hook that returns a fixed path, then put the hook they replaced back, so
 * no real dialog opens. MessageRecorder captures the messages SavePicture shows and feeds answers
 * to its questions. The last test grabs a window and a paint box from actions chosen in an open
 * menu.
 */
#include "Pictures.h"

#include "Jpeg.h"
#include "Recorders.h"

#include "PaintBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Only the file name is cut at its first dot, and dots in folder names are kept. For example,
// "grafik.test.bmp" becomes "grafik", which gets ".jpg", and "/home/a.b/c.d/name.x.y" keeps both
// folder dots. An upper-case "JPG" also comes back as ".jpg".
TEST(Pictures, FileNameIsCutBeforeTheFirstDotOfTheNameOnly)
{
    const struct {
        const char* chosen;
        const char* saved;
    } faelle[] = {
        {"/home/a/grafik.test.bmp", "/home/a/grafik.jpg"},
        {"/home/a/grafik", "/home/a/grafik.jpg"},
        {"/home/a/grafik.jpg", "/home/a/grafik.jpg"},
        {"/home/a/Bild.JPG", "/home/a/Bild.jpg"},
        {"/home/a.b/c.d/name.x.y", "/home/a.b/c.d/name.jpg"},
    };
    // The chosen path is streamed into the failure text, so a failing case names itself.
    for (const auto& f : faelle)
        EXPECT_EQ(PictureFileName(f.chosen), f.saved) << f.chosen;
}

// A filter string lists "name|patterns" pairs, with ';' between patterns. Each pair becomes "name
// (p1 p2)", and the pairs are joined by ";;".
TEST(Pictures, FiltersInTheLayoutsFormBecomeQtFilters)
{
    EXPECT_EQ(QtFilter(JpegFilter), "JPEG-Grafikdatei (*.jpg)");
    EXPECT_EQ(QtFilter("Bilder|*.jpg;*.jpeg|Alle Dateien|*.*"), "Bilder (*.jpg *.jpeg);;Alle Dateien (*.*)");
}

TEST(Pictures, SavedPictureKeepsItsDetailAtQualityHundred)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage bild(64, 64, QImage::Format_RGB32);
    // Each square is 2×2 pixels: (0,0) gives 0 and is white, (2,0) gives 1 and is black.
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            bild.setPixel(x, y, (x / 2 + y / 2) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    // The hook answers "muster.png", but SavePicture writes "muster.jpg". The hook it replaced is
    // kept so it can be restored right after the call.
    auto vorher = SetSavePictureDialogHook(
        [&](QWidget*, const QString&, const QString&) { return dir.filePath("muster.png"); });
    EXPECT_TRUE(SavePicture(nullptr, bild));
    SetSavePictureDialogHook(vorher);
    // The file is read back under the derived ".jpg" name, not the name the hook answered.
    const QImage gelesen = ReadJpegFile(dir.filePath("muster.jpg"));
    ASSERT_EQ(gelesen.size(), bild.size());
    long fehler = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y) {
            const QRgb a = bild.pixel(x, y), b = gelesen.pixel(x, y);
            fehler += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // The summed error is divided by the pixel count times three channels, which gives the mean
    // per channel value.
    EXPECT_LT(fehler / (64.0 * 64 * 3), 0.2);  // quality 95 would lose more
    // Saving may show a wait cursor, and it must be gone once SavePicture returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The save dialog as a test answers it, with the folder it was told to open in.
class SaveDialog : public ::testing::Test {
protected:
    // The hook records every folder the dialog is asked to open in and answers with antwort. An
    // empty antwort makes SavePicture return false, as the folder test relies on.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        vorher = SetSavePictureDialogHook([this](QWidget*, const QString&, const QString& folder) {
            folders << folder;
            return antwort;
        });
        bild.fill(Qt::blue);
    }
    // The previous hook goes back even when a test failed, so later tests get it unchanged.
    void TearDown() override { SetSavePictureDialogHook(vorher); }
    // QDir::Hidden is included so that a dot-named file such as ".jpg" would show up if one were
    // written.
    QStringList Dateien() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
    QString antwort;
    QStringList folders;
    QImage bild{8, 8, QImage::Format_RGB32};
    SavePictureDialogHook vorher;
};

// A name with nothing before its first '.' would be a nameless hidden file: refused.
TEST_F(SaveDialog, NameEmptyOnceCutIsRefusedWithAGermanMessage)
{
    // Each name leaves nothing before its first dot once cut. Every case gets a fresh recorder, so
    // the message count is its own.
    for (const char* name : {".jpg", ".versteckt.jpg", "."}) {
        antwort = dir.filePath(name);
        MessageRecorder rec;
        EXPECT_FALSE(SavePicture(nullptr, bild)) << name;
        // Exactly one message is expected, an error rather than a yes/no question.
        ASSERT_EQ(rec.Messages.size(), 1u) << name;
        EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
        EXPECT_FALSE(rec.Messages[0].YesNo);
        EXPECT_TRUE(rec.Messages[0].Text.contains(QStringLiteral("kein gültiger Dateiname"))) << name;
        // A refused name must not leave any file in the folder.
        EXPECT_TRUE(Dateien().isEmpty()) << name;
    }
}

// Replacing a file is always asked first, also for the very name chosen in the dialog.
TEST_F(SaveDialog, ReplacingAnExistingFileIsAlwaysAskedFirst)
{
    // The existing file holds the bytes "alt", so the test can tell whether it was overwritten.
    const QString ziel = dir.filePath("grafik.jpg");
    {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    // Both answers lead to the same target: "grafik.neu.bmp" is cut to "grafik" and becomes
    // "grafik.jpg".
    for (const QString& name : {QStringLiteral("grafik.jpg"), QStringLiteral("grafik.neu.bmp")}) {
        antwort = dir.filePath(name);
        MessageRecorder rec;
        // The queued answer is No, so SavePicture returns false and the old content "alt" stays.
        rec.Answers = {false};
        EXPECT_FALSE(SavePicture(nullptr, bild));
        ASSERT_EQ(rec.Messages.size(), 1u) << name.toStdString();
        EXPECT_TRUE(rec.Messages[0].YesNo);
        EXPECT_TRUE(rec.Messages[0].Text.contains(QStringLiteral("grafik.jpg")));
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("alt"));
    }
    // Answering Yes replaces the file with a readable JPEG of the picture's size, after exactly
    // one question.
    MessageRecorder rec;
    rec.Answers = {true};
    EXPECT_TRUE(SavePicture(nullptr, bild));
    EXPECT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(ReadJpegFile(ziel).size(), bild.size());
}

// The dialog opens in the folder chosen last; at first, or when that folder is gone, in
// the user's pictures folder or home, never in the working folder.
TEST_F(SaveDialog, OpensInTheFolderChosenLastElseInPicturesOrHome)
{
    // A successful save into "zuletzt" makes it the remembered folder. The second call cancels
    // with an empty answer but still reports the folder it opened in.
    const QString zuletzt = dir.filePath("zuletzt");
    ASSERT_TRUE(QDir().mkpath(zuletzt));
    antwort = zuletzt + "/a.jpg";
    EXPECT_TRUE(SavePicture(nullptr, bild));
    antwort.clear();
    EXPECT_FALSE(SavePicture(nullptr, bild));
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[1], zuletzt);

    // The folder is deleted and the working folder moved into the temporary one, so a fallback to
    // the working folder would show up as dir.path().
    ASSERT_TRUE(QDir(zuletzt).removeRecursively());
    const QString arbeit = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_FALSE(SavePicture(nullptr, bild));
    // The working folder is restored before any assertion can end the test early.
    QDir::setCurrent(arbeit);
    ASSERT_EQ(folders.size(), 3);
    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The expected fallback is the pictures location if it exists, and the home folder otherwise.
    EXPECT_TRUE(folders[2] == (QDir(bilder).exists() ? bilder : QDir::homePath())) << folders[2].toStdString();
    EXPECT_NE(folders[2], dir.path());
}

// Both dates are expected with a two-digit day, a German month name and zero-padded 24-hour time:
// "Dez." for December and "März" for March.
TEST(Pictures, SaveDialogShowsDatesInGerman)
{
    EXPECT_EQ(GermanDate(QDateTime(QDate(2024, 12, 5), QTime(14, 30))), QStringLiteral("05. Dez. 2024 14:30"));
    EXPECT_EQ(GermanDate(QDateTime(QDate(2025, 3, 1), QTime(9, 5))), QStringLiteral("01. März 2025 09:05"));
}

// A window with a menu and a paint box whose commands take pictures, as the exercise
// windows' "Formular" commands do.
class MenuWindow : public QWidget {
public:
    // The layout places the menu bar, which holds "Formular" with a "Zwischenablage" submenu and
    // two actions, above a 64×64 paint box.
    MenuWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new QMenuBar(this);
        layout->setMenuBar(bar);
        menu = bar->addMenu(QStringLiteral("F&ormular"));
        QMenu* sub = menu->addMenu(QStringLiteral("&Zwischenablage"));
        fenster = sub->addAction(QStringLiteral("&Ganzes Formular"));
        koord = sub->addAction(QStringLiteral("&Koordinatensystem"));
        box = new PaintBox(this);
        box->setFixedSize(64, 64);
        // The red diagonal from (0,0) to (64,64) passes through (10,10), which the test checks for
        // red.
        box->OnPaint = [this] {
            Canvas* c = box->GetCanvas();
            c->Brush.Color = clYellow;
            c->FillRect(0, 0, 64, 64);
            c->Pen.Color = clRed;
            c->MoveTo(0, 0);
            c->LineTo(64, 64);
        };
        layout->addWidget(box);
        // The handler also notes whether a popup is still open at the moment of the grab.
        QObject::connect(fenster, &QAction::triggered, this, [this] {
            bildFenster = GrabWindow(this);
            offenNachBild = QApplication::activePopupWidget() != nullptr;
        });
        // This action grabs the paint box alone.
        QObject::connect(koord, &QAction::triggered, this, [this] { bildBox = GrabWidget(box); });
    }
    QMenuBar* bar;
    QMenu* menu;
    QAction* fenster;
    QAction* koord;
    PaintBox* box;
    QImage bildFenster, bildBox;
    // The flag starts true, so the test fails if the window action never runs.
    bool offenNachBild = true;
};

// Chosen from the open menu, the pictures show no menu: the paint box gives its surface,
// the window its own rendering once the menus have closed.
TEST(Pictures, PicturesFromAnOpenMenuShowNoMenu)
{
    MenuWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // For each action, the loop opens the menu below the bar and the submenu to its right, selects
    // the action and presses Return.
    for (QAction* a : {w.fenster, w.koord}) {
        w.menu->popup(w.bar->mapToGlobal(QPoint(0, w.bar->height())));
        QMenu* sub = w.menu->actions().first()->menu();
        w.menu->setActiveAction(w.menu->actions().first());
        sub->popup(w.menu->mapToGlobal(QPoint(w.menu->width(), 0)));
        // This checks that the menus really are open before the action is triggered.
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        sub->setActiveAction(a);
        QTest::keyClick(sub, Qt::Key_Return);
    }
    // After both actions, every popup has closed.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(w.offenNachBild);
    // The box picture must equal its surface, which has the red line at (10,10).
    EXPECT_EQ(w.bildBox, w.box->Surface());
    EXPECT_EQ(w.bildBox.pixelColor(10, 10), QColor(255, 0, 0));
    // A fresh grab of the window, taken with no menu open, must equal the picture taken from the
    // menu.
    EXPECT_EQ(w.bildFenster, w.grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(w.bildFenster.size(), w.size());
}

}  // namespace
