// Steel failure and pull-out under tension. Not calculated yet: the result view keeps what it held.

#include "calc_euro/cc_europa_neu.h"

namespace calc_euro {

void TCCEuropa_Neu::NachweisStahlversagen() {}

void TCCEuropa_Neu::NachweisHerausziehen() {}

}  // namespace calc_euro
