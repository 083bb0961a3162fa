#include <OKoordinatenU.h>

TKoordSys* KoordSys = nullptr;
bool KoordOk = false;
