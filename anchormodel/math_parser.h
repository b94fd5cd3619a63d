#pragma once
// Evaluator of the formula texts stored in product records (for example the minimum member
// thickness as a function of HEF and DO). A table-driven shift-reduce parser over a fixed
// grammar, preceded by a textual expansion of MIN(...;...) and MAX(...;...) groups.
// Formula errors never raise: they set ParseError/MathError and make ParseValue 0.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "platform/format_settings.h"

namespace anchormodel {

enum TokenTypes { Plus, Minus, Times, Divide, Expo, OParen, CParen, Num, Func, EOL, Bad, ERR };

struct TokenRec {
  uint8_t State = 0;
  long double Value = 0;
  std::string FuncName;  // in capitals, for function tokens
};

// One named variable with the number of decimals used when it is displayed.
struct Tname_wert_NK {
  uint8_t FNK = 0;
  std::string FName;
  double FWert = 0;
};
using TValuelist = std::vector<std::unique_ptr<Tname_wert_NK>>;

// Raised only for internal faults of the parse tables, never for a bad formula.
BRIMLOW_DECLARE_EXCEPTION(EMathParserError, platform::Exception);

class TMathParser {
 public:
  using TParseErrorEvent = std::function<void(TMathParser* Sender, int ParseError)>;
  using TMathErrorEvent = std::function<void(TMathParser* Sender)>;

  TMathParser() = default;

  // Names are matched in capitals only: callers pass upper-cased names, and the first
  // variable of a name wins.
  void AddVariable(const std::string& Name, double Value, uint8_t NK);
  void ClearVariables();

  // Builds ValueString, expands MIN/MAX groups into ParseString, then evaluates it.
  void Parse();

  const std::string& GetParseString() const { return FInput; }
  void SetParseString(const std::string& Value) { FInput = Value; }
  bool GetParseError() const { return FParseError; }
  bool GetMathError() const { return FMathError; }
  const std::string& GetValueString() const { return FValueString; }
  // The parse error code of the last evaluation (0 none, 1 and 3 to 6) and the 1-based
  // position of the offending token.
  int GetLastErrorCode() const { return FLastErrorCode; }
  size_t GetErrorPosition() const { return FErrorPosition; }

  // The number format used by ValueString (the user's in the program).
  void SetFormatSettings(const platform::TFormatSettings& fs) { FFormatSettings = fs; }

  TParseErrorEvent OnParseError;
  TMathErrorEvent OnMathError;
  long double ParseValue = 0;

 private:
  struct Outcome {
    long double value = 0;
    int token_error = 0;
    bool math_error = false;
    size_t error_position = 0;
  };

  void BuildValueString();
  // Expands every MIN/MAX group of text; depth bounds the nesting of groups.
  std::string ExpandGroups(const std::string& text, int depth, Outcome& outcome);
  // Expansion plus evaluation of one formula text.
  Outcome Evaluate(const std::string& text, int depth);
  Outcome Run(const std::string& text);

  std::string FInput;
  TValuelist FVariables;
  bool FParseError = false;
  bool FMathError = false;
  std::string FValueString;
  int FLastErrorCode = 0;
  size_t FErrorPosition = 0;
  platform::TFormatSettings FFormatSettings = platform::TFormatSettings::Invariant();

  friend class ShiftReduceRun;
};

}  // namespace anchormodel
