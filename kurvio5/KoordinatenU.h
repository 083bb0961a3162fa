#pragma once
// Kurvio5's coordinate-system dialog: four origins, units from 0,1 to 100 or a free whole
// value. OK recomputes nothing: the explorer brings the argument arrays to the new scale.
#include <KoordinatenBasisU.h>

class TfrmKoordinaten : public TfrmKoordinatenBasis {
    Q_OBJECT
public:
    explicit TfrmKoordinaten(QWidget* parent = nullptr);

protected:
    // 0,1 by its text with one decimal, the other units exactly.
    int EinheitIndex(float Einheit) const override;
    void UrsprungSetzen(char Ursprung) override;
};

extern TfrmKoordinaten* frmKoordinaten;
