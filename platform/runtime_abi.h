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

/* Nothing throws across these boundaries; C++ checks it where an export says so. */
#ifdef __cplusplus
#define BRIMLOW_RUNTIME_NOEXCEPT noexcept
#else
#define BRIMLOW_RUNTIME_NOEXCEPT
#endif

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

#define BRIMLOW_CALC_SYMBOL "calc"

/* One calculation item in the object-list stream format, lent to calc for the call. The
   library never frees, keeps or reallocates bytes itself: it asks resize for room once, at the
   end, and then overwrites the bytes. */
typedef struct CalcStream {
  unsigned char* bytes; /* the caller's buffer holding the object-list stream */
  uint64_t size;        /* bytes in use */
  void* context;        /* the caller's, untouched by the library */
  /* Makes room for new_size bytes: 0 on success (bytes and size then updated), nonzero leaves both
   * as they were. */
  int32_t (*resize)(struct CalcStream* stream, uint64_t new_size);
} CalcStream;

/* The value calc answers for an exception in the library; the caller's bytes are then as they
   were sent. A library's own codes stay clear of it. */
#define BRIMLOW_CALC_FAILED (-1)

BRIMLOW_RUNTIME_EXPORT int32_t calc(CalcStream* stream)
    BRIMLOW_RUNTIME_NOEXCEPT; /* 0 success; -1 the reserved failure value */
typedef int32_t (*CalcFunction)(CalcStream* stream);

#ifdef __cplusplus
}
#endif
