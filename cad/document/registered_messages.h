#pragma once
// The window messages the CAD library registers at program start. Host windows compare the
// messages they get with these ids; the registered names are the contract with such hosts.
// A failed registration would leave an id 0, which no window acts on.

#include <array>
#include <cstdint>

namespace cad {

extern uint32_t Zelb_STEP;
extern uint32_t Zelb_ABORTFANG;
extern uint32_t Zelb_VornakSAVE;
extern uint32_t Zelb_NEWDOCUMENT;
extern uint32_t Zelb_ABORTALL;
extern uint32_t Zelb_LAYERAKT;
extern uint32_t Zelb_ENABLEFANG;
extern uint32_t Zelb_EBENE;
extern uint32_t Zelb_DRAWBUTTONUP;
extern uint32_t Zelb_CADVIEWPOPUP;
extern uint32_t Zelb_DRAW;
extern uint32_t Zelb_CONSTRUCTIONSSELECTED;
extern uint32_t Zelb_CONSTRUCTIONSSELECTED2;
extern uint32_t Zelb_MOUSEMOVE;
extern uint32_t Zelb_REFRESHLINKS;
extern uint32_t Zelb_LINKEDLISTINDEXREQUEST;
extern uint32_t Zelb_ISLINKEDREQUEST;
extern uint32_t Zelb_Help;

// Never registered: stays 0 for the whole run. The dimension-style table's error and refusal
// notifications go out with it, so no window acts on them.
extern uint32_t Zelb_TableNotification;

// Recognised by every view: it sets the stop-drawing event and goes no further.
extern uint32_t StopDrawingMessage;

struct RegisteredMessage {
  const char* name;
  const uint32_t* id;
};

// The registered messages in their order of registration, StopDrawingMessage last.
const std::array<RegisteredMessage, 19>& registered_messages();

}  // namespace cad
