#include "anchor_forces/calc_entry.h"

#include "anchor_forces/parameter_set_forces.h"
#include "calc_base/calc_frame.h"
#include "objectlist/core/unilist_errors.h"

namespace anchor_forces {

int32_t calculate_anchor_forces(CalcStream* Stream) noexcept {
  // A library shows no message: every load, save or index error of the object-list layer
  // raises, and the frame turns it into the failure result.
  objectlist::UniList_ShowLoadSaveErrors = false;
  objectlist::UniList_ShowIndexErrors = false;
  objectlist::UniList_ShowValueMessages = false;
  auto run = [](objectlist::TUniversalList& Parameterlist, objectlist::TUniversalObject& Duebel) {
    distribute_actions(Parameterlist, &Duebel);
  };
  return calc_base::run_calc_frame(Stream, run);
}

}  // namespace anchor_forces
