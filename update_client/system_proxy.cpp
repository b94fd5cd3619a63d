#include "update_client/system_proxy.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/text_compare.h"

namespace update_client {

namespace {

std::string Trimmed(const std::string& text) {
  const auto is_blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const auto first = std::find_if_not(text.begin(), text.end(), is_blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), is_blank).base();
  return first < last ? std::string(first, last) : std::string();
}

std::string Variable(const TEnvironmentLookup& get_env, const char* lower, const char* upper) {
  for (const char* name : {lower, upper}) {
    const char* value = get_env(name);
    if (value != nullptr && *value != '\0') return Trimmed(value);
  }
  return "";
}

// "scheme://user:password@host:port/path" -> "host:port".
std::string HostPortOfUrl(std::string url) {
  const size_t scheme_end = url.find("://");
  if (scheme_end != std::string::npos) url.erase(0, scheme_end + 3);
  url.erase(std::min(url.find('/'), url.size()));
  const size_t at = url.rfind('@');
  if (at != std::string::npos) url.erase(0, at + 1);
  return url;
}

}  // namespace

TIEProxyConfig ProxyConfigFromEnvironment(const TEnvironmentLookup& aGetEnv) {
  TIEProxyConfig config;
  const struct {
    const char* scheme;
    const char* lower;
    const char* upper;
  } variables[] = {{"http", "http_proxy", "HTTP_PROXY"}, {"https", "https_proxy", "HTTPS_PROXY"}};
  for (const auto& variable : variables) {
    const std::string host_port = HostPortOfUrl(Variable(aGetEnv, variable.lower, variable.upper));
    if (host_port.empty()) continue;
    if (!config.lpszProxy.empty()) config.lpszProxy += ';';
    config.lpszProxy += std::string(variable.scheme) + "=" + host_port;
  }
  config.lpszProxyBypass = Variable(aGetEnv, "no_proxy", "NO_PROXY");
  return config;
}

TIEProxyConfig GetIEProxyConfig() {
  return ProxyConfigFromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string GetProxyString(const TIEProxyConfig& aConfig) {
  const std::string proxy = Trimmed(aConfig.lpszProxy);
  return proxy == ":" || proxy == "::" ? std::string() : proxy;
}

bool HasProxy(const TIEProxyConfig& aConfig) {
  return !GetProxyString(aConfig).empty();
}

void GetProxyList(const TIEProxyConfig& aConfig, std::vector<std::string>& aList) {
  aList.clear();
  const std::string text = GetProxyString(aConfig);
  std::string entry;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ';' || static_cast<unsigned char>(c) <= 32)) {
      if (!entry.empty()) aList.push_back(entry);
      entry.clear();
    } else {
      entry += c;
    }
  }
  if (!entry.empty()) aList.push_back(entry);
}

std::string GetProxyForScheme(const TIEProxyConfig& aConfig, const std::string& aScheme) {
  std::vector<std::string> entries;
  GetProxyList(aConfig, entries);
  // A lone entry of another scheme is no proxy for this one: taking it whole would make
  // "https=host" the host name.
  if (entries.size() == 1 && entries[0].find('=') == std::string::npos) return entries[0];
  for (const std::string& entry : entries) {
    const size_t equals = entry.find('=');
    if (equals != std::string::npos &&
        platform::AnsiCompareText(entry.substr(0, equals), aScheme) == 0) {
      return entry.substr(equals + 1);
    }
  }
  return "";
}

void SplitHostPort(const std::string& aText, std::string& aHost, int32_t& aPort) {
  const std::string text = Trimmed(aText);
  const size_t colon = text.find(':');
  aPort = 0;
  if (colon == std::string::npos) {
    aHost = text;
    return;
  }
  aHost = Trimmed(text.substr(0, colon));
  const std::string port = Trimmed(text.substr(colon + 1));
  int32_t value = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  if (error == std::errc() && end == port.data() + port.size()) aPort = value;
}

bool ProxySettingsFromSystem(const TIEProxyConfig& aConfig, TProxySettings& aSettings) {
  if (aSettings.UseProxy && !Trimmed(aSettings.Address).empty()) return false;
  if (!HasProxy(aConfig)) return false;
  std::string host;
  int32_t port = 0;
  SplitHostPort(GetProxyForScheme(aConfig, "http"), host, port);
  aSettings.UseProxy = true;
  aSettings.UseProxyAuth = false;
  aSettings.Address = host;
  aSettings.Port = port;
  return true;
}

}  // namespace update_client
