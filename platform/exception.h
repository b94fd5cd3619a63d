#pragma once
// The one exception base of the whole system. Every E... class derives from it and
// carries a UTF-8 message and the class name that messages print ("EReadError: ...").

#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  virtual const char* ClassName() const { return "Exception"; }
};

// Declares class NAME deriving from BASE whose ClassName() answers "NAME".
#define BRIMLOW_DECLARE_EXCEPTION(NAME, BASE)                \
  class NAME : public BASE {                                 \
   public:                                                   \
    using Base = BASE;                                       \
    using Base::Base;                                        \
    const char* ClassName() const override { return #NAME; } \
  }

BRIMLOW_DECLARE_EXCEPTION(EStreamError, Exception);
BRIMLOW_DECLARE_EXCEPTION(EReadError, EStreamError);
BRIMLOW_DECLARE_EXCEPTION(EWriteError, EStreamError);
BRIMLOW_DECLARE_EXCEPTION(EFOpenError, EStreamError);
BRIMLOW_DECLARE_EXCEPTION(EFCreateError, EStreamError);
BRIMLOW_DECLARE_EXCEPTION(EInvalidCast, Exception);
BRIMLOW_DECLARE_EXCEPTION(EConvertError, Exception);
BRIMLOW_DECLARE_EXCEPTION(EOutOfMemory, Exception);
BRIMLOW_DECLARE_EXCEPTION(EInvalidArgument, Exception);
// What the generic lists raise for an index outside the list ("Argument out of range").
BRIMLOW_DECLARE_EXCEPTION(EArgumentOutOfRangeException, EInvalidArgument);
BRIMLOW_DECLARE_EXCEPTION(EMathError, Exception);
BRIMLOW_DECLARE_EXCEPTION(EZeroDivide, EMathError);
BRIMLOW_DECLARE_EXCEPTION(EInvalidOp, EMathError);
BRIMLOW_DECLARE_EXCEPTION(EOverflow, EMathError);
BRIMLOW_DECLARE_EXCEPTION(EIntError, Exception);
BRIMLOW_DECLARE_EXCEPTION(EDivByZero, EIntError);
BRIMLOW_DECLARE_EXCEPTION(EAssertionFailed, Exception);
// What the pointer lists raise for an index outside the list ("List index out of bounds (%d)").
BRIMLOW_DECLARE_EXCEPTION(EListError, Exception);
// An array index outside the array ("Range check error").
BRIMLOW_DECLARE_EXCEPTION(ERangeError, Exception);

}  // namespace platform
