#pragma once
// The coordinate system of an exercise window, as the library draws it.
#include <KoordSysBasisU.h>

class TKoordSys : public TKoordSysBasis {
public:
    using TKoordSysBasis::TKoordSysBasis;
};

// The coordinate system of the open window; nullptr while none is open.
extern TKoordSys* KoordSys;
// The coordinate-system dialog was closed with OK in its last showing.
extern bool KoordOk;
