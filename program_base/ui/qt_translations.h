#pragma once
// Qt's own texts (its file dialogs and their questions, the standard buttons) in the program's
// language: Qt's translation catalogue of that language, from Qt's translations folder, is
// installed in the running application. English, and a language without a catalogue, leave
// Qt's own English.

#include "program_base/language_manager.h"

namespace program_base {

// Installs the catalogue of Language in place of the one installed before; answers whether
// one is installed now. Needs the application to exist.
bool ShowQtTextsIn(TLanguageSelect Language);

}  // namespace program_base
