#pragma once
// The document's space tables: the model spaces, the paper spaces and the layouts that tie
// paper spaces to sheets.

#include "cad/document/cad_layouts.h"
#include "cad/document/cad_model_spaces.h"
#include "cad/document/cad_paper_spaces.h"
