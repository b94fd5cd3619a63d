#pragma once
// The one place that maps a property kind to its class, for full and for short property lists.
// A new kind class joins by replacing its case in property_factory.cpp.

#include <cstdint>
#include <memory>
#include <string>

#include "objectlist/core/unilist_fwd.h"
#include "objectlist/core/unilist_types.h"

namespace objectlist {

// The full class of Kind with that id, name and parent; nullptr for the kinds that have no class
// (pkVornakUser, pkMultiBit, pkTableFormel). Raises EUniListError with the reason when the kind
// cannot be created (pkWideString, an unknown kind value, a kind whose class is not built in).
std::unique_ptr<TPropertyObject> CreatePropertyOfKind(TPropertyKind Kind, int32_t ID_,
                                                      const std::string& Name_,
                                                      TUniversalObject* ParentObject_);

// The short class of Kind for that source (its id comes from the source); nullptr and
// EUniListError as above, and EUniListError for pkError, which has no short form.
std::unique_ptr<TPropertyObject_Short> CreateShortPropertyOfKind(TPropertyKind Kind,
                                                                 TPropertyObject* SourceProperty_,
                                                                 TUniversalObject* ParentObject_);

}  // namespace objectlist
