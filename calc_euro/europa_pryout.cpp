// Pry-out failure of the group and of the most loaded anchor. Not calculated yet: the result view
// keeps what it held.

#include "calc_euro/cc_europa_neu.h"

namespace calc_euro {

void TCCEuropa_Neu::NachweisBetonausbruchQ() {}

void TCCEuropa_Neu::NachweisBetonausbruchQDuebel() {}

}  // namespace calc_euro
