#pragma once
// The proxy that the user's system settings name, read without any network connection. On
// this platform the system's proxy configuration is the environment: http_proxy, https_proxy
// and no_proxy, each in lower case or, when that is unset or empty, in upper case. The
// configuration keeps the form the rules below work on: one "host:port" entry, or a list of
// "scheme=host:port" entries separated by semicolons.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "update_client/update_records.h"

namespace update_client {

struct TIEProxyConfig {
  bool fAutoDetect = false;
  std::string lpszAutoConfigUrl;
  std::string lpszProxy;
  std::string lpszProxyBypass;
};

// A variable of the environment; nullptr when it is not set.
using TEnvironmentLookup = std::function<const char*(const char* aName)>;

// The configuration the environment gives: "http=host:port;https=host:port" for the schemes
// that have a proxy variable. A variable's value may be a URL: its scheme, user information
// and path are not part of the entry (credentials stay with the user's own proxy settings).
TIEProxyConfig ProxyConfigFromEnvironment(const TEnvironmentLookup& aGetEnv);
// The current user's configuration: that of this process's environment.
TIEProxyConfig GetIEProxyConfig();

// lpszProxy without blanks at either end; ":" and "::" count as empty.
std::string GetProxyString(const TIEProxyConfig& aConfig);
bool HasProxy(const TIEProxyConfig& aConfig);
// Clears aList and fills it with the entries of GetProxyString, split at semicolons and
// blanks; double quotes group.
void GetProxyList(const TIEProxyConfig& aConfig, std::vector<std::string>& aList);
// The proxy for a scheme: a single entry without a scheme name serves every scheme; otherwise
// the value of the entry named aScheme (letter case ignored), empty when there is none.
std::string GetProxyForScheme(const TIEProxyConfig& aConfig, const std::string& aScheme);
// Host and port of "host:port", both trimmed; without a colon the port is 0, and so is a port
// that is not a whole number.
void SplitHostPort(const std::string& aText, std::string& aHost, int32_t& aPort);

// Whether the system's proxy should be handed to the service, and the settings to send: not
// when the user configured a proxy of their own (aSettings as read from the file), nor when
// the system names none. Otherwise aSettings take the system's http proxy without
// authentication, keeping the stored user name and password.
bool ProxySettingsFromSystem(const TIEProxyConfig& aConfig, TProxySettings& aSettings);

}  // namespace update_client
