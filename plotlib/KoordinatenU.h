#pragma once
// The coordinate-system dialog: origin, grid and the value of one grid step on each axis
// of KoordSys (1, 5, 10, 50, 100 or a free value). OK also recomputes the arguments.
#include <KoordinatenBasisU.h>

class TfrmKoordinaten : public TfrmKoordinatenBasis {
    Q_OBJECT
public:
    explicit TfrmKoordinaten(QWidget* parent = nullptr);

protected:
    void UrsprungSetzen(char Ursprung) override;
    void NachOk() override;
};

extern TfrmKoordinaten* frmKoordinaten;
