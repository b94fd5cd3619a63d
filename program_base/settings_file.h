#pragma once
// The main program's per-user settings file Anchor.conf: an object list whose settings object
// carries the language and the product-range region as short properties (and, below it, what
// only the main program keeps). The main program holds the whole list; the update client
// reads only the language, so that both agree on where it is and what it means.

#include <cstdint>
#include <string>

namespace objectlist {
class TUniversalList;
class TUniversalObject;
}  // namespace objectlist

namespace program_base {

// The settings object on the list's first level, and its properties.
constexpr int32_t kSettingsObjectID = 1;
constexpr int32_t kSettingsObjectTypID = 0;
constexpr char kSettingsObjectName[] = "Programmeinstellungen";
constexpr int32_t kSettingsLanguageProp = 2;
constexpr int32_t kSettingsRegionProp = 3;

// FileName when given, else Brimlow/Calvetta/Anchor.conf in the user's application-data folder
// (below XDG_CONFIG_HOME when set).
std::string SettingsFilePath(const std::string& FileName);

// Reads the file Path into List and answers its settings object; nullptr when the file cannot
// be read or holds no settings object. An error the object-list layer raises is reported
// through the message dialog, not passed on: a settings file must not keep a program from
// starting.
objectlist::TUniversalObject* LoadSettingsObject(objectlist::TUniversalList& List,
                                                 const std::string& Path);

// The language id stored in the settings file (FileName as for SettingsFilePath); the setup
// language when the file is missing, cannot be read, holds no settings object or stores 0.
int32_t ReadSettingsLanguage(const std::string& FileName);

}  // namespace program_base
