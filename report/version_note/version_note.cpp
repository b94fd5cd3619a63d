// Puts the version of platform/version.h into the program as an ELF note (layout in
// report/version_note.h). Linked as an object into each program, because a static library
// member that nothing references would be left out of the link.

#include "report/version_note.h"

#include "platform/version.h"

static_assert(report::kVersionNoteOwnerSize == 8 && report::kVersionNoteDescSize == 8 &&
                  report::kVersionNoteType == 1,
              "the assembler text below spells out the note layout");

// "%note" rather than "@note": "@" starts a comment on some assemblers.
asm(".pushsection .note.brimlow.version, \"a\", %note\n"
    "  .balign 4\n"
    "  .long 8, 8, 1\n"
    "  .asciz \"Brimlow\"\n"
    "  .short " BRIMLOW_VERSION_STR(BRIMLOW_VERSION_MAJOR) ", "
        BRIMLOW_VERSION_STR(BRIMLOW_VERSION_MINOR) ", "
        BRIMLOW_VERSION_STR(BRIMLOW_VERSION_RELEASE) ", "
        BRIMLOW_VERSION_STR(BRIMLOW_VERSION_BUILD) "\n"
    "  .balign 4\n"
    ".popsection\n");
