#pragma once
// The system-error base of the update programs: after a failed system call an object records
// the error code (errno) and its message, builds one readable error line, and either raises it
// as EWinAPIException or leaves it for the caller to read.

#include <cstdint>
#include <string>

#include "platform/exception.h"

namespace update_client {

BRIMLOW_DECLARE_EXCEPTION(EWinAPIException, platform::Exception);

// The system's message text for an error code (strerror), safe from any thread.
std::string SystemErrorMessage(int code);

class TWinAPIConsumer {
 public:
  TWinAPIConsumer() = default;
  virtual ~TWinAPIConsumer() = default;

  // The class name of the object's actual class, as error lines print it.
  virtual const char* ClassName() const { return "TWinAPIConsumer"; }

 protected:
  // Record errno with a free text: "<text>\r\nError: <code>, <message>" (no text: no line break).
  virtual void HandleLastError(const std::string& aText);
  // Record errno with the failing method of this object and the failing system function:
  // "<text>\r\n<class>.<method>(): <function> (<code>, <message>)".
  virtual void HandleLastError(const std::string& aMethodName, const std::string& aFunctionName,
                               const std::string& aText);
  virtual void RaiseError(const std::string& aMessage);

  // The two forms above with the error code given instead of read from errno.
  void HandleError(int aCode, const std::string& aText);
  void HandleError(int aCode, const std::string& aMethodName, const std::string& aFunctionName,
                   const std::string& aText);

  int32_t fLastError = 0;
  std::string fLastErrorMessage;
  std::string fLastErrorMessageFull;
  bool fRaiseExceptions = true;

 private:
  void Record(int aCode, std::string aFull);
};

// The same with its state readable by everyone.
class TWinAPIConsumerPublic : public TWinAPIConsumer {
 public:
  const char* ClassName() const override { return "TWinAPIConsumerPublic"; }

  int32_t GetLastError() const { return fLastError; }
  const std::string& GetLastErrorMessage() const { return fLastErrorMessage; }
  const std::string& GetLastErrorMessageFull() const { return fLastErrorMessageFull; }
  bool GetRaiseExceptions() const { return fRaiseExceptions; }
  void SetRaiseExceptions(bool aValue) { fRaiseExceptions = aValue; }
};

}  // namespace update_client
