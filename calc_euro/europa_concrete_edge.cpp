// Concrete edge failure. Not calculated yet: the result view keeps what it held.

#include "calc_euro/cc_europa_neu.h"

namespace calc_euro {

void TCCEuropa_Neu::NachweisBetonkantenbruchQ() {}

}  // namespace calc_euro
