#include "OTabelleU.h"

#include "OEingabeU.h"
#include "OKoordinatenU.h"

namespace {

// Sample Spalte·k of function Nr at density k.
long Probe(int Nr, int Spalte)
{
    const TFkt* f = Funktion(Nr);
    return f ? long(Spalte) * f->Dichte : -1;
}

// The argument from the function's own slot, whatever slot XWerte holds.
float Argument(int Nr, long J)
{
    if (!KoordSys || Nr < 1 || Nr > 5)
        return 0;
    const TArg& x = KoordSys->XWerte[std::size_t(Nr)];
    return J >= 0 && J < long(x.size()) ? x[std::size_t(J)] : 0.0f;
}

[[maybe_unused]] const bool eingetragen =
    (TabZeilenSchreiben = &TabZeilenMalen, TabProbe = &Probe, TabArgument = &Argument, true);

}  // namespace
