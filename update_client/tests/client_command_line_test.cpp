#include "update_client/client_command_line.h"

#include <gtest/gtest.h>

namespace update_client {
namespace {

using Params = std::vector<std::string>;

TEST(ClientCommandLineTest, SplitParamsDropsTheProgramAndHonoursQuotes) {
  const struct {
    std::string line;
    Params params;
  } cases[] = {
      {"", {}},
      {"Updora", {}},
      {"\"/opt/my programs/Updora\"", {}},
      {"Updora -started /opt/Fastenra", {"-started", "/opt/Fastenra"}},
      // A quoted path with blanks is one parameter, without its quotes.
      {"Updora -started \"/opt/my programs/Fastenra\"", {"-started", "/opt/my programs/Fastenra"}},
      // Quotes may start and end inside a token.
      {"Updora /opt/\"a b\"/c", {"/opt/a b/c"}},
      // Every character from 1 to 32 separates.
      {"Updora\t-closed\n\x01x\x1f y", {"-closed", "x", "y"}},
      {"  Updora    -user   ", {"-user"}},
      // A lone pair of quotes is skipped; an unclosed quote runs to the end.
      {"Updora \"\" -user", {"-user"}},
      {"Updora \"a b", {"a b"}},
      // A NUL character ends the text.
      {std::string("Updora a\0b c", 12), {"a"}},
  };
  for (const auto& c : cases) {
    Params params{"kept"};
    SplitParams(c.line, params);
    Params expected{"kept"};
    expected.insert(expected.end(), c.params.begin(), c.params.end());
    EXPECT_EQ(params, expected) << c.line;
  }
}

TEST(ClientCommandLineTest, JoinedArgumentsSplitBackUnchanged) {
  const Params arguments = {"/opt/my programs/Updora", "-started", "/opt/Brimlow Anchor/Fastenra",
                            "-user"};
  Params params;
  SplitParams(JoinCommandLine(arguments), params);
  EXPECT_EQ(params, Params(arguments.begin() + 1, arguments.end()));
}

TEST(ClientCommandLineTest, UserStartIsNoParametersOrMinusUserInAnyCase) {
  const struct {
    std::string line;
    bool by_user;
  } cases[] = {
      {"Updora", true},
      {"Updora -user", true},
      {"Updora -started /opt/Fastenra -USER", true},
      {"Updora -User", true},
      {"Updora -autostart", false},
      {"Updora -started /opt/Fastenra", false},
      {"Updora -users", false},
      {"Updora \"\"", true},  // a lone quote pair is no parameter
  };
  for (const auto& c : cases) EXPECT_EQ(IsStartedByUser(c.line), c.by_user) << c.line;
}

TEST(ClientCommandLineTest, TheFirstParameterDecidesAndNeedsAPath) {
  const struct {
    Params params;
    TClientSwitch expected;
    std::string path;
  } cases[] = {
      {{"-started", "/opt/Fastenra"}, TClientSwitch::Started, "/opt/Fastenra"},
      {{"-closed", "/opt/Fastenra", "-user"}, TClientSwitch::Closed, "/opt/Fastenra"},
      {{"-started"}, TClientSwitch::None, ""},
      {{"-closed"}, TClientSwitch::None, ""},
      {{"-Started", "/opt/Fastenra"}, TClientSwitch::None, ""},
      {{"-user", "-started", "/opt/Fastenra"}, TClientSwitch::None, ""},
      {{"-autostart"}, TClientSwitch::None, ""},
      {{}, TClientSwitch::None, ""},
  };
  for (const auto& c : cases) {
    const TClientCommand command = ParseClientCommand(c.params);
    EXPECT_EQ(command.Switch, c.expected);
    EXPECT_EQ(command.ExePath, c.path);
  }
}

}  // namespace
}  // namespace update_client
