#include "update_client/system_proxy.h"

#include <gtest/gtest.h>

#include <map>

namespace update_client {
namespace {

using Environment = std::map<std::string, std::string>;

TIEProxyConfig FromEnvironment(const Environment& environment) {
  return ProxyConfigFromEnvironment([&](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found != environment.end() ? found->second.c_str() : nullptr;
  });
}

TEST(SystemProxyTest, EnvironmentGivesOneEntryPerScheme) {
  const struct {
    Environment environment;
    std::string proxy;
    std::string bypass;
  } cases[] = {
      {{}, "", ""},
      {{{"http_proxy", "http://proxy.example:3128/"}}, "http=proxy.example:3128", ""},
      {{{"HTTP_PROXY", "proxy.example:8080"}}, "http=proxy.example:8080", ""},
      // Lower case wins; an empty lower-case variable leaves the upper-case one.
      {{{"http_proxy", "low:1"}, {"HTTP_PROXY", "up:2"}}, "http=low:1", ""},
      {{{"http_proxy", ""}, {"HTTP_PROXY", "up:2"}}, "http=up:2", ""},
      // Credentials and paths are not part of the entry.
      {{{"http_proxy", "http://user:secret@proxy.example:3128/path"}},
       "http=proxy.example:3128",
       ""},
      {{{"http_proxy", "a:80"}, {"https_proxy", "https://b:443"}}, "http=a:80;https=b:443", ""},
      {{{"HTTPS_PROXY", "b:443"}, {"no_proxy", " localhost,.example "}},
       "https=b:443",
       "localhost,.example"},
      {{{"http_proxy", "  "}}, "", ""},
  };
  for (const auto& c : cases) {
    const TIEProxyConfig config = FromEnvironment(c.environment);
    EXPECT_EQ(config.lpszProxy, c.proxy);
    EXPECT_EQ(config.lpszProxyBypass, c.bypass);
    EXPECT_FALSE(config.fAutoDetect);
    EXPECT_EQ(config.lpszAutoConfigUrl, "");
  }
}

TEST(SystemProxyTest, ProxyStringListAndSchemeLookup) {
  using List = std::vector<std::string>;
  const struct {
    std::string proxy;
    std::string proxy_string;
    List list;
    std::string for_http;
  } cases[] = {
      {"", "", {}, ""},
      {" : ", "", {}, ""},
      {"::", "", {}, ""},
      {" proxy.example:8080 ", "proxy.example:8080", {"proxy.example:8080"}, "proxy.example:8080"},
      {"http=a:80;https=b:443", "http=a:80;https=b:443", {"http=a:80", "https=b:443"}, "a:80"},
      {"HTTPS=b:443 HTTP=a:81", "HTTPS=b:443 HTTP=a:81", {"HTTPS=b:443", "HTTP=a:81"}, "a:81"},
      {"ftp=c:21;https=b:443", "ftp=c:21;https=b:443", {"ftp=c:21", "https=b:443"}, ""},
      {"http=a:80;", "http=a:80;", {"http=a:80"}, "a:80"},
      {"\"http=a b:80\";x", "\"http=a b:80\";x", {"http=a b:80", "x"}, "a b:80"},
      // A lone entry of another scheme is no http proxy.
      {"https=b:443", "https=b:443", {"https=b:443"}, ""},
  };
  for (const auto& c : cases) {
    const TIEProxyConfig config{false, "", c.proxy, ""};
    EXPECT_EQ(GetProxyString(config), c.proxy_string) << c.proxy;
    EXPECT_EQ(HasProxy(config), !c.proxy_string.empty()) << c.proxy;
    List list{"stale"};
    GetProxyList(config, list);
    EXPECT_EQ(list, c.list) << c.proxy;
    EXPECT_EQ(GetProxyForScheme(config, "http"), c.for_http) << c.proxy;
  }
}

TEST(SystemProxyTest, SplitHostPortReadsOnlyAWholeNumber) {
  const struct {
    std::string text;
    std::string host;
    int32_t port;
  } cases[] = {
      {"proxy.example:8080", "proxy.example", 8080},
      {" proxy.example ", "proxy.example", 0},
      {"host : 81 ", "host", 81},
      {"host:", "host", 0},
      {"host:80x", "host", 0},
      {"host:99999999999", "host", 0},
      {"host:1:2", "host", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    std::string host = "old";
    int32_t port = -1;
    SplitHostPort(c.text, host, port);
    EXPECT_EQ(host, c.host) << c.text;
    EXPECT_EQ(port, c.port) << c.text;
  }
}

TEST(SystemProxyTest, SystemProxyReplacesOnlyAnUnsetUserProxy) {
  const TProxySettings stored{false, "", 0, true, "user", "secret"};
  const struct {
    std::string system;
    TProxySettings settings;
    bool taken;
    TProxySettings expected;
  } cases[] = {
      {"proxy.example:8080", stored, true, {true, "proxy.example", 8080, false, "user", "secret"}},
      {"http=a:80;https=b:443", stored, true, {true, "a", 80, false, "user", "secret"}},
      // Without an http entry the empty address is still taken.
      {"https=b:443;ftp=c:21", stored, true, {true, "", 0, false, "user", "secret"}},
      {"proxy.example", stored, true, {true, "proxy.example", 0, false, "user", "secret"}},
      {"", stored, false, stored},
      // A proxy the user configured is kept; one switched on without address is not.
      {"a:80", {true, "mine", 3128, true, "u", "p"}, false, {true, "mine", 3128, true, "u", "p"}},
      {"a:80", {true, "  ", 3128, true, "u", "p"}, true, {true, "a", 80, false, "u", "p"}},
      {"a:80", {false, "mine", 3128, false, "", ""}, true, {true, "a", 80, false, "", ""}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    TProxySettings settings = cases[i].settings;
    EXPECT_EQ(ProxySettingsFromSystem({false, "", cases[i].system, ""}, settings), cases[i].taken)
        << i;
    EXPECT_EQ(settings, cases[i].expected) << i;
  }
}

}  // namespace
}  // namespace update_client
