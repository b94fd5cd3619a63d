// Steel failure under shear, without and with lever arm. Not calculated yet: the result view keeps
// what it held.

#include "calc_euro/cc_europa_neu.h"

namespace calc_euro {

void TCCEuropa_Neu::NachweisStahlversagenQ() {}

void TCCEuropa_Neu::NachweisStahlversagenQH() {}

}  // namespace calc_euro
