#pragma once
/* The exports of the libraries the programs load at run time with dlopen and bind by name with
   dlsym. Each is declared here once, in plain C, so that a library and its caller cannot
   disagree. Only C types cross these boundaries: no C++ object, no exception and no allocation
   that the other side would have to free. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Marks the one symbol a run-time library exports; everything else in it is hidden. */
#define BRIMLOW_RUNTIME_EXPORT __attribute__((visibility("default")))

/* ---- Language libraries: Brimlow.<locale>.so in the shared dll folder ---- */

#define BRIMLOW_GETWRES_SYMBOL "GetWRes"

/* Looks up the UTF-8 text of a text id and answers its length in bytes without the terminating
   NUL; 0 for an id without a text. When size > length, the text and a NUL are copied into
   buffer. Otherwise an empty string is written when size >= 1, and nothing at all when buffer
   is null or size <= 0; the length is still answered, so the caller retries with length + 1.
   Never writes past size bytes, never throws, allocates nothing and keeps no state. */
BRIMLOW_RUNTIME_EXPORT int32_t GetWRes(int32_t id, char* buffer, int32_t size);
typedef int32_t (*GetWResFunction)(int32_t id, char* buffer, int32_t size);

/* ---- Calculation libraries: Kalvento.so, Kalkora.so, Kalmendo.so ---- */
/* Their export calc belongs here, beside GetWRes. */

#ifdef __cplusplus
}
#endif
