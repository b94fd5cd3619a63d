#pragma once
// Enumerations of the object-list layer that several parts of it share.

#include <cstdint>

namespace objectlist {

// Stored as one byte in streams; the values are part of the file format.
enum TPropertyKind : uint8_t {
  pkText = 0,
  pkChar5 = 1,
  pkChar10 = 2,
  pkChar20 = 3,
  pkChar35 = 4,
  pkChar50 = 5,
  pkChar75 = 6,
  pkChar100 = 7,
  pkDate = 8,
  pkTime = 9,
  pkByte = 10,
  pkSmallInt = 11,
  pkLongInt = 12,
  pkSingle = 13,
  pkDouble = 14,
  pkMoney = 15,
  pkBoolean = 16,
  pkLink = 17,
  pkImage = 18,
  pkTable = 19,
  pkChoose = 20,
  pkStream = 21,
  pkError = 22,
  pkGraphicLink = 23,
  pkVornakUser = 24,
  pkMultiBit = 25,
  pkTableFormel = 26,
  pkDateTime = 27,
  pkCondition = 28,
  pkCardinal = 29,
  pkMultilist = 30,
  pkWideString = 31,
};

enum TAccessKind : uint8_t {
  akNavigate,
  akRead,
  akWrite,
  akCreate,
  akPositionChange,
  akDelete,
  akEditAccess,
  akExecute,
  akAll,
};

enum TServerInfo : uint8_t {
  siNone,
  siOverWriteNewerVersion,
  siPrivateNew,
  siPrivateDeleted,
  siDeletedSuccess,
  siPrivateChanged,
  siNameAlreadyExists,
  siFalseSaveOrder,
  siNewerObjectExists,
  siObjectNotExists,
  siAccessDenied,
  siError,
  siWarning,
  siInfo,
  siLocalReplace,
  siInvalidPassword,
  siIDError,
  siValueNotExist,
  siInhaltError,
  siInvalidIdentity,
  siListLockError,
  siLocalAlreadyExisting,
};

// A set of TServerInfo, bit k for value k.
using TServerInfos = uint32_t;

// Whether Info is in the set. A byte beyond the set's 32 bits (only a corrupt stream holds
// one) is in no set.
inline bool server_info_in(TServerInfos Set, TServerInfo Info) {
  return Info < 32 && ((Set >> Info) & 1u);
}

enum TSearchTyp : uint8_t {
  stAllChanging,
  stObjectNew,
  stObjectTypNew,
  stObjectChanged,
  stObjectToDelete,
  stObjectAllChanging,
  stPropertyNew,
  stPropertyChanged,
  stPropertyToDelete,
  stPropertyAllChanging,
  stProperty_ShortNew,
  stProperty_ShortChanged,
  stProperty_ShortToDelete,
  stProperty_ShortAllChanging,
  stSecurityNew,
  stSecurityChanged,
  stSecurityToDelete,
  stSecurityAllChanging,
  stRefNew,
  stRefChanged,
  stRefToDelete,
  stRefAllChanging,
  stToDoNew,
  stToDoChanged,
  stToDoToDelete,
  stToDoAllChanging,
  stTimeNew,
  stTimeChanged,
  stTimeToDelete,
  stTimeAllChanging,
  stTableRowNew,
  stTableRowChanged,
  stTableRowToDelete,
  stAll,
};

// Busy state of a list; events and change marks look at it.
enum TUniListStatus : uint8_t {
  lsReady,
  lsSaving,
  lsLoading,
  lsUpdating,
  lsDestroying,
  lsCreating
};

// The empty time stamp of the layer: 2000-01-01 00:00 as days since 1899-12-30.
inline constexpr double kEmptyTimeStamp = 36526.0;

}  // namespace objectlist
