#pragma once
// The scenario text window: the description of the current scenario lettered in world
// coordinates, with the table of measured values of the two point scenarios. It reads
// Teil and SchriftFaktor each time it is shown; "Wanderweg" has no text.
#include "Canvas.h"
#include "Form.h"

class PaintBox;
class QPushButton;

// The window's canvas while it is set up; the text routines draw onto it.
extern Canvas* StarttextCanvas;

void DiskuswurfText();
void FitnesslaufText();
void HubschrauberText();
void AktienumsatzText();

class TfrmStarttext : public TForm {
    Q_OBJECT
public:
    explicit TfrmStarttext(QWidget* parent = nullptr);
    ~TfrmStarttext() override;

    QPushButton* btnOk = nullptr;

    void FormPaint();
    // The client area as last painted (white, with the text).
    const QImage& Bild() const;

protected:
    void FormActivate() override;

private:
    void createComponents();
    // Draws the text of the scenario in Teil (2..5) onto StarttextCanvas.
    static void TextZeichnen();

    PaintBox* flaeche_ = nullptr;  // the client area, the window's own canvas
};

extern TfrmStarttext* frmStarttext;
