// TPropertyList: the error entries an object carries (properties of kind pkError).
#include "objectlist/properties/pr_error.h"
#include "objectlist/properties/property_list.h"

namespace objectlist {

// Keeps error entries as ordinary properties among the others of a list, and creates, finds,
// counts, deletes and hands them over. The class of a slot's property decides whether it is an
// error: error_at gives nullptr for other kinds, and the loops skip those. Loops that take entries
// out run from the end, because a removal moves the later properties forward.
TPr_Error* TPropertyList::error_at(int32_t Index) const {
  return dynamic_cast<TPr_Error*>(FItems.get(Index));
}

TPropertyObject* TPropertyList::NewError(int32_t FehlerNummer_, uint8_t Schweregrad_,
                                         const std::string& Sender_, uint8_t FehlerObjektOrt_,
                                         int32_t FehlerObjektIndex_,
                                         const std::string& FehlermeldungEinfach_,
                                         const std::string& FehlermeldungErweitert_) {
  // The error kind names itself "Fehler" whatever name it is created with.
  auto* error = dynamic_cast<TPr_Error*>(NewItem(999, "Error", pkError));
  if (!error) return nullptr;
  error->FehlerNummer = FehlerNummer_;
  error->Schweregrad = Schweregrad_;
  error->Sender = Sender_;
  error->FehlerObjektOrt = FehlerObjektOrt_;
  error->FehlerObjektIndex = FehlerObjektIndex_;
  error->FehlermeldungEinfach = FehlermeldungEinfach_;
  error->FehlermeldungErweitert = FehlermeldungErweitert_;
  return error;
}

TPropertyObject* TPropertyList::GetError(uint8_t FehlerObjektOrt_,
                                         int32_t FehlerObjektIndex_) const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPr_Error* error = error_at(i);
    // Place and index must both match. Several entries may share them, and the earliest in the
    // list is returned.
    if (error && error->FehlerObjektOrt == FehlerObjektOrt_ &&
        error->FehlerObjektIndex == FehlerObjektIndex_)
      return error;
  }
  return nullptr;
}

TPropertyObject* TPropertyList::GetFirstError() const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (TPr_Error* error = error_at(i)) return error;
  return nullptr;
}

int32_t TPropertyList::CountOfAllErrorProps() const {
  int32_t n = 0;
  for (int32_t i = 0; i < GetCount(); ++i)
    if (error_at(i)) ++n;
  return n;
}

int32_t TPropertyList::Delete_AllErrors() {
  int32_t n = 0;
  for (int32_t i = GetCount() - 1; i >= 0; --i)
    if (error_at(i)) {
      // The places below i keep their numbers, so no error is missed: with errors at 1 and 3,
      // first 3 and then 1 is deleted, and the answer is 2.
      Delete(i, true);
      ++n;
    }
  return n;
}

void TPropertyList::Move_AllErrors_ToErrorList(TPropertyList* ErrorList) {
  // Without a target the errors stay in this list.
  if (!ErrorList) return;
  // Between Add and Delete an entry stands in both lists. Delete must not free it, since ErrorList
  // owns it by then.
  for (int32_t i = GetCount() - 1; i >= 0; --i) {
    TPr_Error* error = error_at(i);
    if (!error) continue;
    // An error that ErrorList cannot take stays here.
    if (ErrorList->Add(error)) Delete(i, false);
  }
}

}  // namespace objectlist
