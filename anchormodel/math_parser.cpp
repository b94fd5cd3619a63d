/*
 * Evaluates a formula typed as text. Parse first builds a display text with the variables' values
 * filled in, then replaces MIN and MAX groups by their numeric results, and finally runs a
 * table-driven shift-reduce parser over what is left. Groups are worked out by recursion: each
 * argument goes through the same expansion and parser as the whole formula. Syntax errors and
 * arithmetic errors travel separately in an Outcome, the first stopping a run at once, the second
 * mostly letting it go on with 0, and Parse turns both into the parser's result fields and
 * callbacks.
 */
#include "anchormodel/math_parser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace anchormodel {
namespace {

// The start record takes one of these places, so 13 nested parentheses around a number still fit
// and a 14th overflows.
constexpr int kStackSize = 15;
// Nested MIN/MAX groups deeper than this are refused as too deeply nested.
constexpr int kMaxGroupDepth = 32;
// Bound on the power of e, shared by EXP and power(); e^11356 still fits an 80-bit extended long
// double.
constexpr long double kExpLimit = 11356.0L;

bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_word_char(char c) {
  return is_letter(c) || is_digit(c) || c == '_';
}

// ASCII only: full Unicode upper-casing could change lengths (ß -> SS) and shift positions.
std::string ascii_upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Shortest general text of a value with "." as separator: what a group is replaced by.
std::string general_text(long double v) {
  return platform::FloatToStr(static_cast<double>(v), platform::TFormatSettings::Invariant());
}

// Expects the name in upper case. MIN and MAX are listed although groups are expanded beforehand,
// because "MIN (" with a blank reaches the tokenizer as an ordinary function.
bool function_known(const std::string& name) {
  static const char* const kNames[] = {"ABS",  "ATAN", "COS", "EXP",   "LN",   "ROUND",
                                       "SIN",  "SQRT", "SQR", "FLOOR", "CEIL", "INT",
                                       "FRAC", "MIN",  "MAX", "TRUNC"};
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

// False for NaN too, since both comparisons fail, so the callers refuse it.
bool in_range(long double x, long double lo, long double hi) {
  return x >= lo && x <= hi;
}

// Applies a function to its argument; false when the argument is outside its domain.
bool apply_function(const std::string& name, long double x, long double& out) {
  if (name == "ABS")
    out = std::fabs(x);
  else if (name == "ATAN")
    out = std::atan(x);
  else if (name == "COS" || name == "SIN") {
    if (!in_range(x, -9e18L, 9e18L)) return false;
    out = name == "COS" ? std::cos(x) : std::sin(x);
  } else if (name == "EXP") {
    if (!in_range(x, -kExpLimit, kExpLimit)) return false;
    out = std::exp(x);
  } else if (name == "LN") {
    if (!(x > 0)) return false;
    out = std::log(x);
  } else if (name == "ROUND") {
    if (!in_range(x, -2147483647.0L, 2147483647.0L)) return false;
    // 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
    out = std::nearbyint(x);  // halves to the even neighbour
  } else if (name == "SQRT") {
    if (!(x >= 0)) return false;
    out = std::sqrt(x);
  } else if (name == "SQR") {
    // The square of 1e2466 is 1e4932, just inside the 80-bit extended range.
    if (!in_range(x, -1e2466L, 1e2466L)) return false;
    out = x * x;
  } else if (name == "INT" || name == "TRUNC") {
    // Cuts towards zero, so -2.7 gives -2 where FLOOR gives -3.
    out = std::trunc(x);
  } else if (name == "FLOOR" || name == "CEIL") {
    if (!in_range(x, -2147483647.0L, 2147483647.0L)) return false;
    out = name == "FLOOR" ? std::floor(x) : std::ceil(x);
  } else if (name == "FRAC") {
    out = x - std::trunc(x);
  } else {
    out = x;  // MIN and MAX not expanded (written with a blank before "("): the argument itself
  }
  return true;
}

// x ^ y; false for an arithmetic error (a negative base with a fractional exponent,
// 0 to a negative power, or a result out of range).
bool power(long double x, long double y, long double& out) {
  if (x > 0) {
    // Testing the exponent before calling exp catches the overflow early: 10^5000 needs about
    // 11513 and is refused.
    const long double e = y * std::log(x);
    if (std::fabs(e) > kExpLimit) return false;
    out = std::exp(e);
    return true;
  }
  // Tested before the zero base, so 0^0 is 1.
  if (y == 0) {
    out = 1;
    return true;
  }
  if (x == 0) {
    if (y < 0) return false;
    out = 0;
    return true;
  }
  // A negative base needs a whole exponent: (-2)^3 is -8, while (-8)^0.5 is refused.
  if (y != std::trunc(y)) return false;
  out = std::pow(x, y);
  return std::isfinite(out);
}

}  // namespace

// One evaluation of an already expanded formula text.
class ShiftReduceRun {
 public:
  // Both arguments are kept as references and must outlive the run.
  ShiftReduceRun(const TValuelist& variables, const std::string& text)
      : variables_(variables), input_(text) {}

  // Use an object for one run only, as the error fields and stopped_ are not reset here. value_ is
  // set on acceptance alone and stays 0 after any error that ends the loop.
  void Run() {
    position_ = 1;
    top_ = 0;
    TokenRec start;
    start.State = 0;
    Push(start);
    NextToken();
    bool accepted = false;
    while (!accepted && token_error_ == 0 && !stopped_) {
      // A "!" ends the run in any state as an arithmetic error, without a token error or position.
      if (token_type_ == ERR) {
        math_error_ = true;
        break;
      }
      // The state on top encodes what has been read so far. In 2+3*4 the 3 ends in state 21, where
      // "*" is shifted instead of reducing the sum; the product 12 comes back to state 21, and the
      // end of the text then reduces 2+12 to 14. In 8-3-2 state 22 meets a minus and reduces
      // first, so the result is 3.
      const int state = stack_[top_].State;
      switch (state) {
        case 0:
        case 9:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 20:
          Operand();
          break;
        // A complete expression at the outermost level: anything but the end, plus or minus is an
        // error here. In "2 3" the 2 is reduced all the way to this state before the 3 is refused
        // with code 4.
        case 1:
          if (token_type_ == EOL) {
            accepted = true;
            value_ = stack_[top_].Value;
          } else if (token_type_ == Plus)
            Shift(12);
          else if (token_type_ == Minus)
            Shift(13);
          else
            Error(4);
          break;
        case 2:
          if (token_type_ == Times)
            Shift(14);
          else if (token_type_ == Divide)
            Shift(15);
          else
            Reduce(3);
          break;
        case 3:
          Reduce(6);
          break;
        // The right operand of "^" is parsed before the power is reduced, so 2^3^2 is 2^9 = 512.
        case 4:
          if (token_type_ == Expo)
            Shift(16);
          else
            Reduce(8);
          break;
        // The sign binds tighter than "^", so -2^2 is (-2)^2 = 4. A second sign is not accepted
        // here: "--2" fails, while "2--3" is valid because the second minus starts a new operand.
        case 5:
          if (token_type_ == Num)
            Shift(10);
          else if (token_type_ == Func)
            Shift(11);
          else if (token_type_ == OParen)
            Shift(9);
          else
            Error(3);
          break;
        case 6:
          Reduce(10);
          break;
        case 8:
          Reduce(12);
          break;
        case 10:
          Reduce(15);
          break;
        case 11:
          if (token_type_ == OParen)
            Shift(20);
          else
            Error(5);
          break;
        case 17:
          Reduce(9);
          break;
        // Inside parentheses, 19 for a plain pair and 28 for a function's argument. The two differ
        // only in the state given to the closing parenthesis, which selects production 14 or 16.
        case 19:
        case 28:
          if (token_type_ == Plus)
            Shift(12);
          else if (token_type_ == Minus)
            Shift(13);
          else if (token_type_ == CParen)
            Shift(state == 19 ? 27 : 29);
          else
            Error(6);
          break;
        case 21:
        case 22:
          if (token_type_ == Times)
            Shift(14);
          else if (token_type_ == Divide)
            Shift(15);
          else
            Reduce(state == 21 ? 1 : 2);
          break;
        case 23:
          Reduce(4);
          break;
        case 24:
          Reduce(5);
          break;
        case 25:
          Reduce(7);
          break;
        case 27:
          Reduce(14);
          break;
        case 29:
          Reduce(16);
          break;
        default:
          // Neither Shift nor GotoState yields a state without a case above, so only a change to
          // the tables that leaves one out gets here.
          throw EMathParserError("Bad token state");
      }
    }
  }

  long double value_ = 0;
  int token_error_ = 0;
  bool math_error_ = false;
  size_t error_position_ = 0;

 private:
  void Operand() {
    switch (token_type_) {
      case Minus:
        Shift(5);
        break;
      case OParen:
        Shift(9);
        break;
      case Num:
        Shift(10);
        break;
      case Func:
        Shift(11);
        break;
      default:
        Error(3);
        break;
    }
  }

  // Positions count from 1. The token has already been consumed, so its length is taken off again:
  // "2 3" reports 3, and "2+" reports 3, one past the end. An unknown character was left unread
  // and needs no correction; for an unknown name the reported place is the one right behind it.
  void Error(int code) {
    token_error_ = code;
    const size_t back = token_type_ == Bad ? 0 : token_len_;
    error_position_ = position_ > back ? position_ - back : 1;
  }

  // Overflow sets both token_error_ and stopped_; the latter tells Shift not to read on, so the
  // position stays where the stack ran full.
  void Push(const TokenRec& t) {
    if (top_ == kStackSize) {
      token_error_ = 1;
      error_position_ = position_;
      stopped_ = true;
      return;
    }
    stack_[++top_] = t;
  }

  // Slot 0 lies below the start record and serves as an empty result, so popping too often never
  // reads outside the array.
  TokenRec Pop() { return stack_[top_ > 0 ? top_-- : 0]; }

  void Shift(uint8_t state) {
    lookahead_.State = state;
    Push(lookahead_);
    if (!stopped_) NextToken();
  }

  // Call this after the production's symbols have been popped, because it looks at the state that
  // was underneath them. The same product therefore becomes state 21 after a plus, 22 after a
  // minus and 2 elsewhere.
  uint8_t GotoState(int production) const {
    const int below = stack_[top_].State;
    switch (production) {
      case 1:
      case 2:
      case 3:
        return below == 0 ? 1 : below == 9 ? 19 : 28;
      case 4:
      case 5:
      case 6:
        return below == 12 ? 21 : below == 13 ? 22 : 2;
      case 7:
      case 8:
        return below == 14 ? 23 : below == 15 ? 24 : below == 16 ? 25 : 3;
      case 9:
      case 10:
        return 4;
      case 12:
        return below == 5 ? 17 : 6;
      default:
        return 8;
    }
  }

  void Reduce(int production) {
    TokenRec result;
    switch (production) {
      case 1:
      case 2: {
        // The top of the stack is the right operand, below it lie the operator and the left
        // operand.
        const TokenRec t = Pop();
        Pop();
        const TokenRec e = Pop();
        result.Value = production == 1 ? e.Value + t.Value : e.Value - t.Value;
        break;
      }
      case 3:
      case 6:
      case 8:
      case 10:
      case 12:
        result.Value = Pop().Value;
        break;
      case 4:
      case 5: {
        const TokenRec f = Pop();
        Pop();
        const TokenRec t = Pop();
        if (production == 4) {
          result.Value = t.Value * f.Value;
        } else if (f.Value == 0) {
          // Parsing goes on with 0 so that a syntax error further along is still found.
          math_error_ = true;
          result.Value = 0;
        } else {
          result.Value = t.Value / f.Value;
        }
        break;
      }
      case 7: {
        const TokenRec f = Pop();
        Pop();
        const TokenRec g = Pop();
        long double v = 0;
        if (!power(g.Value, f.Value, v)) math_error_ = true;
        result.Value = v;
        break;
      }
      case 9: {
        const TokenRec h = Pop();
        Pop();
        result.Value = -h.Value;
        break;
      }
      case 14: {
        // Pops the closing parenthesis, the value and the opening parenthesis, in that order.
        Pop();
        result.Value = Pop().Value;
        Pop();
        break;
      }
      case 15:
        result.Value = Pop().Value;
        break;
      case 16: {
        Pop();
        const long double arg = Pop().Value;
        Pop();
        // The function's token lies below its opening parenthesis and still carries the name
        // stored by NextToken.
        const TokenRec func = Pop();
        long double v = 0;
        if (!apply_function(func.FuncName, arg, v)) math_error_ = true;
        result.Value = v;
        break;
      }
      default:
        throw EMathParserError("Invalid reduction");
    }
    // Catches overflow in sums, products and functions at the step where it occurs, so no infinity
    // or NaN is carried into later steps.
    if (!std::isfinite(result.Value)) {
      math_error_ = true;
      result.Value = 0;
    }
    result.State = GotoState(production);
    Push(result);
  }

  char At(size_t pos1) const {
    return pos1 >= 1 && pos1 <= input_.size() ? input_[pos1 - 1] : '\0';
  }
  bool AtEnd(size_t pos1) const { return pos1 > input_.size(); }

  void NextToken() {
    while (!AtEnd(position_) && At(position_) == ' ') ++position_;
    token_len_ = 0;
    // Clears value and function name, so nothing of the previous token is shifted along with this
    // one.
    lookahead_ = TokenRec{};
    if (AtEnd(position_)) {
      token_type_ = EOL;
      return;
    }
    const char c = At(position_);
    const size_t start = position_;
    if (c == '!') {
      token_type_ = ERR;
      ++position_;
      token_len_ = 1;
      return;
    }
    if (is_digit(c) || c == '.') {
      size_t p = position_;
      const bool leading_point = c == '.';
      bool point_seen = false;
      while (!AtEnd(p) && (is_digit(At(p)) || At(p) == '.')) {
        if (At(p) == '.') {
          // A number starting with a point ends at a second one: ".5.3" becomes two numbers and
          // fails as syntax. "1.2.3" is taken as one token, which then fails the conversion as an
          // arithmetic error.
          if (leading_point && point_seen) break;
          point_seen = true;
        }
        ++p;
      }
      // The exponent takes up to four digits, and a fifth starts a new token. "2E" without digits
      // remains one token and fails the conversion below.
      if (At(p) == 'E' || At(p) == 'e') {
        ++p;
        if (At(p) == '+' || At(p) == '-') ++p;
        for (int digits = 0; digits < 4 && is_digit(At(p)); ++digits) ++p;
      }
      std::string text = input_.substr(start - 1, p - start);
      // A point without any digit is no number, wherever it stands.
      const bool has_digit = text.find_first_of("0123456789") < text.find_first_of("Ee");
      // Has to come after the digit test, since a lone "." would turn into "0." and convert to
      // zero.
      if (leading_point) text.insert(0, "0");
      long double v = 0;
      // Qt sets the process locale, so numbers are read without it.
      const auto res =
          std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
      // The conversion must use up the whole text; a valid beginning alone is not enough.
      if (!has_digit || res.ec != std::errc() || res.ptr != text.data() + text.size() ||
          !std::isfinite(v)) {
        math_error_ = true;  // still a number token, so parsing goes on
        v = 0;
      }
      lookahead_.Value = v;
      token_type_ = Num;
      token_len_ = p - start;
      position_ = p;
      return;
    }
    if (is_letter(c) || c == '_') {
      size_t p = position_;
      while (!AtEnd(p) && is_word_char(At(p))) ++p;
      const std::string name = ascii_upper(input_.substr(start - 1, p - start));
      token_len_ = p - start;
      position_ = p;
      // Functions are looked up first, so a variable with a function's name is never reached here.
      if (function_known(name)) {
        token_type_ = Func;
        lookahead_.FuncName = name;
        return;
      }
      // The first match wins when a name was added twice.
      for (const auto& var : variables_) {
        if (var->FName == name) {
          token_type_ = Num;
          lookahead_.Value = var->FWert;
          // An infinite or NaN variable does harm only if the formula uses it.
          if (!std::isfinite(lookahead_.Value)) {
            math_error_ = true;
            lookahead_.Value = 0;
          }
          return;
        }
      }
      token_type_ = Bad;
      return;
    }
    token_len_ = 1;
    switch (c) {
      case '(':
        token_type_ = OParen;
        break;
      case ')':
        token_type_ = CParen;
        break;
      case '*':
        token_type_ = Times;
        break;
      case '+':
        token_type_ = Plus;
        break;
      case '-':
        token_type_ = Minus;
        break;
      case '/':
        token_type_ = Divide;
        break;
      case '^':
        token_type_ = Expo;
        break;
      default:
        token_type_ = Bad;  // the position stays on the bad character
        return;
    }
    ++position_;
  }

  const TValuelist& variables_;
  const std::string& input_;
  std::array<TokenRec, kStackSize + 1> stack_{};
  int top_ = 0;
  size_t position_ = 1;
  size_t token_len_ = 0;
  TokenTypes token_type_ = EOL;
  TokenRec lookahead_;
  bool stopped_ = false;
};

// Names are stored as given but compared with upper-cased formula text, so pass them in upper
// case; a lower-case name is not found.
void TMathParser::AddVariable(const std::string& Name, double Value, uint8_t NK) {
  auto v = std::make_unique<Tname_wert_NK>();
  v->FName = Name;
  v->FWert = Value;
  v->FNK = NK;
  FVariables.push_back(std::move(v));
}

void TMathParser::ClearVariables() {
  FVariables.clear();
}

// The text made here is for showing only; evaluation reads the variables by name with their full
// value, so the rounding to FNK decimals does not affect the result.
void TMathParser::BuildValueString() {
  std::string text = ascii_upper(FInput);
  for (const auto& var : FVariables) {
    // An empty name would be found at every position and insert its value between the characters.
    if (var->FName.empty()) continue;
    const double v = var->FWert;
    const std::string value_text =
        std::isfinite(v) && v != std::trunc(v)
            ? platform::FloatToStrF(v, platform::ffFixed, 7, var->FNK, FFormatSettings)
            : platform::FloatToStr(v, FFormatSettings);
    size_t from = 0;
    for (;;) {
      const size_t at = text.find(var->FName, from);
      if (at == std::string::npos) break;
      const size_t end = at + var->FName.size();
      // Only whole words are replaced: a variable D leaves D1 untouched.
      const bool whole = (at == 0 || !is_word_char(text[at - 1])) &&
                         (end >= text.size() || !is_word_char(text[end]));
      if (!whole) {
        from = at + 1;
        continue;
      }
      text.replace(at, var->FName.size(), value_text);
      // Continue behind the inserted value: a value text may itself contain the name.
      from = at + value_text.size();
    }
  }
  FValueString = text;
}

// Builds a fresh ShiftReduceRun each time, so arguments evaluated one after another share no state
// except the variables.
TMathParser::Outcome TMathParser::Run(const std::string& text) {
  ShiftReduceRun run(FVariables, text);
  run.Run();
  Outcome o;
  o.value = run.value_;
  o.token_error = run.token_error_;
  o.math_error = run.math_error_;
  o.error_position = run.error_position_;
  return o;
}

// Two passes, MIN first and MAX on its result: MAX(1;MIN(2;3)) becomes MAX(1;2) and then 2. A
// group of the other kind inside an argument is resolved by the recursion through Evaluate. On
// failure outcome.token_error is set and the text returned is the one the current pass started
// with.
std::string TMathParser::ExpandGroups(const std::string& text, int depth, Outcome& outcome) {
  std::string current = text;
  for (const char* keyword : {"MIN(", "MAX("}) {
    // Upper-casing keeps the length, so offsets found here also hold in current, which supplies
    // the parts copied unchanged.
    const std::string upper = ascii_upper(current);
    std::string out;
    size_t copied = 0;
    size_t search = 0;
    for (;;) {
      // A match inside a longer word is skipped, so XMIN( is not a group.
      size_t at = upper.find(keyword, search);
      while (at != std::string::npos && at > 0 && is_word_char(upper[at - 1]))
        at = upper.find(keyword, at + 1);
      if (at == std::string::npos) break;
      // Checked only once a group is found: depths 0 to 31 are expanded, and an argument at depth
      // 32 may still be a plain expression.
      if (depth >= kMaxGroupDepth) {
        outcome.token_error = 1;  // nested too deeply, like a full parse stack
        return current;
      }
      // Find the matching ")" and split the arguments at ";" on the outermost level.
      const size_t args_begin = at + 4;
      std::vector<std::string> args;
      size_t level = 0, arg_start = args_begin, close = std::string::npos;
      for (size_t i = args_begin; i < upper.size(); ++i) {
        const char c = upper[i];
        if (c == '(') {
          ++level;
        } else if (c == ')') {
          if (level == 0) {
            close = i;
            break;
          }
          --level;
        } else if (c == ';' && level == 0) {
          // Only separators outside inner parentheses count: MIN(1;MAX(2;3)) has the arguments 1
          // and MAX(2;3).
          args.push_back(upper.substr(arg_start, i - arg_start));
          arg_start = i + 1;
        }
      }
      if (close == std::string::npos) {
        // A group without its closing parenthesis ends the expansion.
        outcome.token_error = 6;
        outcome.error_position = upper.size() + 1;
        return current;
      }
      // The last argument has no separator behind it. An empty group yields one empty argument,
      // which fails as a missing operand.
      args.push_back(upper.substr(arg_start, close - arg_start));
      const bool is_min = keyword[1] == 'I';
      long double best = 0;
      bool parse_failed = false, math_failed = false;
      for (size_t k = 0; k < args.size(); ++k) {
        const Outcome o = Evaluate(args[k], depth + 1);
        // Each argument keeps its own flags: a later nested group cannot clear them.
        parse_failed |= o.token_error != 0;
        math_failed |= o.math_error;
        // The first argument sets the start value; beginning at 0 would distort MIN(2;3) to 0. A
        // failed argument takes part with the value 0, which is harmless since the markers below
        // make the outer run fail.
        if (k == 0 || (is_min ? o.value < best : o.value > best)) best = o.value;
      }
      std::string replacement = general_text(best);
      for (char& c : replacement)
        if (c == ',') c = '.';
      // The marker is a word directly behind a number, which the grammar rejects. A division by
      // zero in MIN(1/0;2) gives "0Math_error" and so ends as a syntax error of the surrounding
      // run.
      if (parse_failed) replacement += "Parse_error";
      if (math_failed) replacement += "Math_error";
      out.append(current, copied, at - copied);
      out += replacement;
      copied = close + 1;
      search = close + 1;
    }
    out.append(current, copied, std::string::npos);
    current = std::move(out);
  }
  return current;
}

// Mutually recursive with ExpandGroups, which passes depth + 1 for each argument. A failed
// expansion returns the value 0 without running the parser.
TMathParser::Outcome TMathParser::Evaluate(const std::string& text, int depth) {
  Outcome outcome;
  const std::string expanded = ExpandGroups(text, depth, outcome);
  if (outcome.token_error != 0) return outcome;
  return Run(expanded);
}

// The display text must be built first, because FInput is then overwritten with the expanded
// formula. Error positions refer to that expanded text, not to what was typed.
void TMathParser::Parse() {
  BuildValueString();
  Outcome outcome;
  FInput = ExpandGroups(FInput, 0, outcome);
  if (outcome.token_error == 0) outcome = Run(FInput);

  // Values are worked out in long double, but every caller takes a double: a result beyond the
  // double's range would reach it as infinity, so it is an overflow here.
  if (outcome.token_error == 0 && !outcome.math_error &&
      !(std::fabs(outcome.value) <= std::numeric_limits<double>::max())) {
    outcome.math_error = true;
  }
  FLastErrorCode = outcome.token_error;
  FErrorPosition = outcome.error_position;
  FMathError = outcome.math_error;
  // Code, position and arithmetic flag are already set when this handler runs, but FParseError and
  // ParseValue still hold their previous values.
  if (outcome.token_error != 0 && OnParseError) OnParseError(this, outcome.token_error);
  if (FMathError || outcome.token_error != 0) {
    FParseError = true;
    ParseValue = 0;
    // Both handlers can fire for one formula: "1/0+" has an arithmetic error and a missing
    // operand.
    if (FMathError && OnMathError) OnMathError(this);
  } else {
    FParseError = false;
    ParseValue = outcome.value;
  }
}

}  // namespace anchormodel
