#pragma once
// The folders an installation and its users work in. Every path below one of the roots is
// built by PathUnder, so the environment overrides of the roots hold everywhere:
//   shared folder          kSharedDir (environment_switches.h)
//   user application data  XDG_CONFIG_HOME, else ~/.config
//   common application data kCommonDataDir (environment_switches.h)
//   program                the folder of the running executable (no override)
// An empty variable counts as unset. Paths are UTF-8 texts without a trailing separator.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/exception.h"

namespace platform {

// A folder that had to exist for writing could not be created.
BRIMLOW_DECLARE_EXCEPTION(EFolderError, Exception);

enum class FolderRoot {
  kShared,         // data files, run-time libraries, product pictures and documents
  kUserAppData,    // per-user settings
  kCommonAppData,  // machine-wide data of all users (update configuration)
  kProgram,        // the running program's folder, also the install folder
};

std::string RootFolder(FolderRoot root);

// The user's home: $HOME, else the user database's entry, else "/".
std::string UserHomeDir();

// The root followed by the parts, each a folder or file name (or several joined by "/").
// A part is always taken as relative: a leading "/" does not leave the root.
std::string PathUnder(FolderRoot root, std::initializer_list<std::string_view> parts);

// PathUnder for a folder that is about to be written: it and its parents are created when
// missing. EFolderError names the folder when that fails.
std::string WritableFolder(FolderRoot root, std::initializer_list<std::string_view> parts);

// The named folders of an installation.
std::string ProgramDir();           // the running program's own folder
std::string InstallDir();           // where the programs are installed: the program's folder
std::string SharedDataDir();        // the files of data_files.h
std::string SharedLibraryDir();     // calculation and language libraries
std::string ProductImagesDir();     // product pictures
std::string ProductDocumentsDir();  // product documents (PDF)
std::string UserSettingsDir();      // this program's per-user folder (Anchor.conf); created
std::string UpdateConfigDir();      // the update client's configuration files

}  // namespace platform
