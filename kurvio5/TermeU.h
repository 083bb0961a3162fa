#pragma once
// The term explorer "Funktionsterme": for now an empty window that the start menu opens
// and that closes again; its plot box, graphs and tools come with the explorer itself.
#include "Form.h"

class TfrmTerme : public TForm {
    Q_OBJECT
public:
    explicit TfrmTerme(QWidget* parent = nullptr);
};

extern TfrmTerme* frmTerme;
