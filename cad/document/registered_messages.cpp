/*
 * Obtains the message ids during dynamic initialisation and holds them in global variables, then
 * offers them as one table of names and variable addresses. The variables and the table repeat the
 * same names in the same order, so a message added, renamed or moved in one must be changed in the
 * other too.
 */
#include "cad/document/registered_messages.h"

#include "platform/registered_message.h"

namespace cad {

// Dynamic initialisation in declaration order registers them in the order hosts expect.
uint32_t Zelb_STEP = platform::RegisterWindowMessage("Zelb_STEP");
// Until its initialiser has run, each id reads 0, so an initialiser in another source file cannot
// count on finding it filled.
uint32_t Zelb_ABORTFANG = platform::RegisterWindowMessage("Zelb_ABORTFANG");
uint32_t Zelb_VornakSAVE = platform::RegisterWindowMessage("Zelb_VornakSAVE");
uint32_t Zelb_NEWDOCUMENT = platform::RegisterWindowMessage("Zelb_NEWDOCUMENT");
uint32_t Zelb_ABORTALL = platform::RegisterWindowMessage("Zelb_ABORTALL");
uint32_t Zelb_LAYERAKT = platform::RegisterWindowMessage("Zelb_LAYERAKT");
uint32_t Zelb_ENABLEFANG = platform::RegisterWindowMessage("Zelb_ENABLEFANG");
uint32_t Zelb_EBENE = platform::RegisterWindowMessage("Zelb_EBENE");
uint32_t Zelb_DRAWBUTTONUP = platform::RegisterWindowMessage("Zelb_DRAWBUTTONUP");
uint32_t Zelb_CADVIEWPOPUP = platform::RegisterWindowMessage("Zelb_CADVIEWPOPUP");
uint32_t Zelb_DRAW = platform::RegisterWindowMessage("Zelb_DRAW");
uint32_t Zelb_CONSTRUCTIONSSELECTED = platform::RegisterWindowMessage("Zelb_CONSTRUCTIONSSELECTED");
uint32_t Zelb_CONSTRUCTIONSSELECTED2 =
    platform::RegisterWindowMessage("Zelb_CONSTRUCTIONSSELECTED2");
uint32_t Zelb_MOUSEMOVE = platform::RegisterWindowMessage("Zelb_MOUSEMOVE");
uint32_t Zelb_REFRESHLINKS = platform::RegisterWindowMessage("Zelb_REFRESHLINKS");
uint32_t Zelb_LINKEDLISTINDEXREQUEST =
    platform::RegisterWindowMessage("Zelb_LINKEDLISTINDEXREQUEST");
uint32_t Zelb_ISLINKEDREQUEST = platform::RegisterWindowMessage("Zelb_ISLINKEDREQUEST");
uint32_t Zelb_Help = platform::RegisterWindowMessage("Zelb_Help");

// Initialised with a constant and left out of the table below, which lists registered messages
// only.
uint32_t Zelb_TableNotification = 0;

// The registered text differs from the variable's name; it is the text that other programs must
// match.
uint32_t StopDrawingMessage =
    platform::RegisterWindowMessage("Planvex Stop Drawing Window Message");

const std::array<RegisteredMessage, 19>& registered_messages() {
  // Built on the first call. The entries hold addresses, not copies, so a reader sees the current
  // ids even if the table was built before they were registered. The size must follow the list:
  // with 19 kept and one entry removed, the last element would have a null name and a null id
  // pointer.
  static const std::array<RegisteredMessage, 19> table = {{
      {"Zelb_STEP", &Zelb_STEP},
      {"Zelb_ABORTFANG", &Zelb_ABORTFANG},
      {"Zelb_VornakSAVE", &Zelb_VornakSAVE},
      {"Zelb_NEWDOCUMENT", &Zelb_NEWDOCUMENT},
      {"Zelb_ABORTALL", &Zelb_ABORTALL},
      {"Zelb_LAYERAKT", &Zelb_LAYERAKT},
      {"Zelb_ENABLEFANG", &Zelb_ENABLEFANG},
      {"Zelb_EBENE", &Zelb_EBENE},
      {"Zelb_DRAWBUTTONUP", &Zelb_DRAWBUTTONUP},
      {"Zelb_CADVIEWPOPUP", &Zelb_CADVIEWPOPUP},
      {"Zelb_DRAW", &Zelb_DRAW},
      {"Zelb_CONSTRUCTIONSSELECTED", &Zelb_CONSTRUCTIONSSELECTED},
      {"Zelb_CONSTRUCTIONSSELECTED2", &Zelb_CONSTRUCTIONSSELECTED2},
      {"Zelb_MOUSEMOVE", &Zelb_MOUSEMOVE},
      {"Zelb_REFRESHLINKS", &Zelb_REFRESHLINKS},
      {"Zelb_LINKEDLISTINDEXREQUEST", &Zelb_LINKEDLISTINDEXREQUEST},
      {"Zelb_ISLINKEDREQUEST", &Zelb_ISLINKEDREQUEST},
      {"Zelb_Help", &Zelb_Help},
      {"Planvex Stop Drawing Window Message", &StopDrawingMessage},
  }};
  return table;
}

}  // namespace cad
