/*
 * Builds the program's start window and paints its background. The window is fixed in size, with a
 * menu, a picture, two bottom lines of text and a lettering box. Each paint of the client-area
 * widget calls FormPaint, which creates a black formBild_ at the client size and draws
 * brown-to-orange stripes on it through formCanvas_. FormPaint then points textCanvas_ at a
 * sub-image that shares the pixels of pntText's rectangle, draws the lettering there, and detaches
 * it again; the widget copies formBild_ to the screen and drops it. Activation writes the shared
 * globals Maximiert, SchriftFaktor and TextCanvas, and an accepted close ends the application.
 */
#include <StartU.h>

#include "Form.h"
#include "Jpeg.h"
#include "Pause.h"
#include <KoordU.h>
#include <SchriftU.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <utility>

// Set here, defined by the program's unit of shared variables.
extern bool Maximiert;
extern float SchriftFaktor;

// Points at this window's textCanvas_ from the first FormActivate on; the destructor resets it
// only if it still points there.
Canvas* TextCanvas = nullptr;
TfrmStart* frmStart = nullptr;

// Size of the screen the widget is on, or an empty QSize when it has none; FormActivate compares
// the result with 1024×768.
std::function<QSize(const QWidget*)> BildschirmGroesse = [](const QWidget* w) {
    const QScreen* s = w->screen();
    return s ? s->size() : QSize();
};
// FormActivate turns this into SchriftFaktor = 96 / dpi, so 120 dpi gives 0.8 and 96 dpi gives 1.
std::function<double(const QWidget*)> BildschirmDpi = [](const QWidget* w) { return double(w->logicalDpiY()); };

// The client area: the window's own canvas with the stripes.
class TStartFlaeche : public QWidget {
public:
    // The paint covers the whole widget with formBild_, which FormPaint sizes to this widget, so
    // Qt need not clear it first.
    explicit TStartFlaeche(TfrmStart* frm) : QWidget(frm), frm_(frm) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Must come first: FormPaint creates formBild_ at this widget's size and draws stripes and
        // lettering into it.
        frm_->FormPaint();
        QPainter p(this);
        p.drawImage(0, 0, frm_->formBild_);
        // Every paint draws it afresh: the surface is not kept between paints.
        frm_->formBild_ = QImage();
    }
    // Keeps the version and author lines at the bottom edge after every size change, maximising
    // included.
    void resizeEvent(QResizeEvent*) override { frm_->anordnen(); }

private:
    TfrmStart* frm_;
};

namespace {

QFont LabelSchrift()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

}  // namespace

// These hints leave only the title bar, system menu and close button as window decorations.
// formCanvas_ draws into formBild_, which stays empty until FormPaint sizes it.
TfrmStart::TfrmStart(const TStartInhalt& Inhalt, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      inhalt_(Inhalt),
      formCanvas_(&formBild_)
{
    createComponents();
    connect(Beenden, &QAction::triggered, this, [this] { BeendenClick(); });
    // The first start window becomes the main form when MainForm() returns none.
    if (!MainForm())
        SetMainForm(this);
}

TfrmStart::~TfrmStart()
{
    // Cleared only when the shared pointer still refers to this window's canvas, so a pointer set
    // by another window is kept.
    if (TextCanvas == &textCanvas_)
        TextCanvas = nullptr;
}

void TfrmStart::createComponents()
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(inhalt_.Caption);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    setMenuBar(MainMenu);
    ReleaseOnTrigger(MainMenu);
    Beenden = new QAction(inhalt_.BeendenText, this);
    Beenden->setObjectName(QStringLiteral("Beenden"));
    MainMenu->addAction(Beenden);

    auto* flaeche = new TStartFlaeche(this);
    setCentralWidget(flaeche);

    // The lettering is drawn straight onto the background under this box.
    pntText = new QWidget(flaeche);
    // Mouse clicks pass through the box to the widgets underneath; the box itself only marks where
    // the lettering goes.
    pntText->setAttribute(Qt::WA_TransparentForMouseEvents);
    pntText->setObjectName(QStringLiteral("pntText"));
    pntText->setGeometry(8, 8, 1001, 705);

    img = new QLabel(flaeche);
    img->setObjectName(inhalt_.BildName.isEmpty() ? QStringLiteral("img") : inhalt_.BildName);
    img->setGeometry(296, 152, 440, 440);
    QFile bild(inhalt_.Bild);
    // The picture is loaded only when a path is given and the file opens; a JPEG that fails to
    // decode leaves the label empty.
    if (!inhalt_.Bild.isEmpty() && bild.open(QIODevice::ReadOnly)) {
        QImage jpeg = ReadJpeg(bild.readAll());
        if (!jpeg.isNull())
            img->setPixmap(QPixmap::fromImage(std::move(jpeg)));
    }

    lblVersion = new QLabel(QStringLiteral("Version 5.0"), flaeche);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblAutor = new QLabel(inhalt_.Autor, flaeche);
    lblAutor->setObjectName(QStringLiteral("lblAutor"));
    // Both lines get the same bold 16-pixel font, bottom-centred alignment and black text.
    for (QLabel* l : {lblVersion, lblAutor}) {
        l->setFont(LabelSchrift());
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }

    // Window size is the client area plus the menu bar's hinted height. With the defaults 1016×716
    // and a 22-pixel menu bar this is 1016×738.
    feste_ = QSize(inhalt_.ClientBreite, inhalt_.ClientHoehe + MainMenu->sizeHint().height());
    setFixedSize(feste_);
}

// The version and author lines sit at the bottom of the client area, the author line last.
void TfrmStart::anordnen()
{
    QWidget* flaeche = centralWidget();
    // Guards resize events that come before the labels exist.
    if (!flaeche || !lblVersion)
        return;
    // Example: a 716-pixel-high area and h = 19 put the author line at row 697 and the version
    // line at row 678.
    const int h = lblAutor->fontMetrics().height();
    lblAutor->setGeometry(0, flaeche->height() - h, flaeche->width(), h);
    lblVersion->setGeometry(0, flaeche->height() - 2 * h, flaeche->width(), h);
}

// An empty OnClick gives an item that does nothing when triggered.
QAction* TfrmStart::MenuePunkt(const QString& Name, const QString& Caption, std::function<void()> OnClick)
{
    auto* a = new QAction(Caption, this);
    a->setObjectName(Name);
    MainMenu->addAction(a);
    connect(a, &QAction::triggered, this, [OnClick = std::move(OnClick)] {
        if (OnClick)
            OnClick();
    });
    return a;
}

void TfrmStart::ZuerstZeigen()
{
    show();
    // No menu item runs before the other windows exist: mouse and keys wait meanwhile.
    WarteBisSichtbar(this);
}

// exec runs a nested event loop, so the start window stays hidden until the dialog closes and is
// shown again whatever the dialog's result.
void TfrmStart::Oeffnen(QDialog* Fenster)
{
    hide();
    Fenster->exec();
    show();
}

void TeilOeffnen(int& TeilNr, int Nr, QDialog* Fenster)
{
    // TeilNr is stored even when no start window or dialog exists.
    TeilNr = Nr;
    if (frmStart && Fenster)
        frmStart->Oeffnen(Fenster);
}

bool TfrmStart::event(QEvent* e)
{
    // Centring runs once, on the first Show while the window is not maximised; frameGeometry
    // includes the window frame, so the whole frame is centred in the screen's available area.
    if (e->type() == QEvent::Show && !zentriert_ && !isMaximized()) {
        zentriert_ = true;
        if (const QScreen* s = screen()) {
            const QPoint mitte = s->availableGeometry().center();
            move(mitte.x() - frameGeometry().width() / 2, mitte.y() - frameGeometry().height() / 2);
        }
    }
    // On each window state change feste_, the size kept outside the maximised state, is passed
    // along.
    if (e->type() == QEvent::WindowStateChange)
        FixedSizeUnlessMaximized(this, feste_);
    const bool result = QMainWindow::event(e);
    // Runs after the base class has handled the event. It runs on program-sent Show events and on
    // each activation; spontaneous Show events from the window system are skipped.
    if ((e->type() == QEvent::Show && !e->spontaneous()) || e->type() == QEvent::WindowActivate)
        FormActivate();
    return result;
}

void TfrmStart::FormActivate()
{
    // Reset on each activation, so Maximiert is true only while the screen measures exactly
    // 1024×768.
    Maximiert = false;
    TextCanvas = &textCanvas_;
    if (BildschirmGroesse(this) == QSize(1024, 768)) {
        Maximiert = true;
        if (!isMaximized())
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    // Example: a 144-dpi screen gives SchriftFaktor 96/144 ≈ 0.667.
    SchriftFaktor = float(96.0 / BildschirmDpi(this));
}

void TfrmStart::FormPaint()
{
    QWidget* flaeche = centralWidget();
    // paintEvent empties formBild_ after each paint, so this normally builds a fresh black image
    // on every paint.
    if (formBild_.size() != flaeche->size()) {
        formBild_ = QImage(flaeche->size(), QImage::Format_RGB32);
        formBild_.fill(Qt::black);
    }
    // Stripes from dark brown to orange, measured on the outer size of the window.
    const int breite = frameGeometry().width();
    const int hoehe = frameGeometry().height();
    Canvas* C = &formCanvas_;
    C->Pen.Style = PenStyle::Solid;
    C->Pen.Width = 7;
    // One stripe every 5 rows, 7 pixels thick so neighbours overlap; each stripe is one step
    // lighter. For example, i = 10 draws row 50 in (112, 61, 10). Only red is capped at 255.
    for (int i = 0; 5 * i < hoehe; ++i) {
        C->Pen.Color = RGB(std::min(102 + i, 255), 51 + i, i);
        C->MoveTo(0, 5 * i);
        C->LineTo(breite, 5 * i);
    }
    C->Pen.Width = 1;
    C->Pen.Color = clBlack;
    // Thin black lines every 7 rows over the 5-row stripes; the two spacings line up again every
    // 35 rows.
    for (int j = 0; 7 * j < hoehe; ++j) {
        C->MoveTo(0, 7 * j);
        C->LineTo(breite, 7 * j);
    }

    // The lettering box's part of the surface, as an image sharing its pixels.
    const QRect box = pntText->geometry() & formBild_.rect();
    if (box.isEmpty())
        return;
    // The offset is top × bytesPerLine + left × 4, since RGB32 uses 4 bytes a pixel, and the
    // stride is the same. For a box at (8, 8) the image starts 8 × bytesPerLine + 32 bytes in, so
    // drawing into it changes formBild_.
    textBild_ = QImage(formBild_.bits() + box.top() * formBild_.bytesPerLine() + box.left() * 4, box.width(),
                       box.height(), formBild_.bytesPerLine(), formBild_.format());
    textCanvas_.SetTarget(&textBild_);
    schriftZeichnen(&textCanvas_);
    // The target and textBild_ are dropped here so that neither still points into formBild_ once
    // paintEvent or FormBild empties it.
    textCanvas_.SetTarget(nullptr);
    textBild_ = QImage();
}

void TfrmStart::schriftZeichnen(Canvas* T) const
{
    KoordInit(0, 1000, 0, 670, -20, 20, -10, 10);
    SchriftZentriert(T, inhalt_.Kennung, inhalt_.Farbe, 0, 9.5f, 36, true);
    TitelZentriert(T, inhalt_.Reihe, inhalt_.Farbe, 0, 7.5f, clWhite, 24, true);
    SchriftZentriert(T, inhalt_.Titel, clBlack, 0, -7.5f, 24, true);
}

// Paints, hands the image over and empties formBild_, just as paintEvent does after a paint.
QImage TfrmStart::FormBild()
{
    FormPaint();
    QImage bild = formBild_;
    formBild_ = QImage();
    return bild;
}

// Draws onto its own transparent ARGB image of pntText's size, so formBild_ and textCanvas_ stay
// untouched.
QImage TfrmStart::TextBild() const
{
    QImage bild(pntText->size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    Canvas T(&bild);
    schriftZeichnen(&T);
    return bild;
}

void TfrmStart::BeendenClick()
{
    close();
}

void TfrmStart::closeEvent(QCloseEvent* e)
{
    QMainWindow::closeEvent(e);
    // The start window is the main window: closing it ends the program.
    if (e->isAccepted())
        QCoreApplication::quit();
}
