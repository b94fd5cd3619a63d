#include "anchormodel/anchor_utils.h"

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"
#include "platform/text_compare.h"

namespace anchormodel {

namespace {

constexpr int32_t kErrorObjectTypId = 3;
constexpr const char* kErrorObjectName = "Fehlerobject";

// Sets the text short property Id of the object, appending it when missing. A property of
// that id of another kind is left alone.
void set_short_text(objectlist::TUniversalObject& Object, int32_t Id, const std::string& Text) {
  objectlist::TPropertyList_Short* props = Object.PreparePropertyListShort();
  objectlist::TPropertyObject_Short* property = props->SearchProperty(Id);
  if (property == nullptr) {
    property = props->NewItem(nullptr, objectlist::pkText);
    if (property == nullptr) return;  // reported by the list
    property->SetID(Id);
  }
  if (auto* text = dynamic_cast<objectlist::TPr_Text_Short*>(property);
      text != nullptr && property->GetPropertyKind() == objectlist::pkText) {
    text->SetValue_Text(Text);
  }
}

// The number of bytes of the UTF-8 sequence that starts the text; 0 when it is not a valid one.
size_t first_code_point_length(const std::string& Text) {
  if (Text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(Text[0]);
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  if (length == 0 || length > Text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

int32_t GetDefaultRegion() {
  return 0;
}

void AddErrorEntry(objectlist::TUniversalList* ListForStartAutoIDSearch,
                   const std::string& DuebelName, int32_t MessageId, const std::string& Parameter) {
  if (ListForStartAutoIDSearch == nullptr) return;
  objectlist::TUniversalList& list = *ListForStartAutoIDSearch;

  objectlist::TUniversalObject* error_object = list.SearchObjectByTypID(kErrorObjectTypId, true);
  if (error_object == nullptr) {
    error_object = list.NewItem(&list, kErrorObjectTypId, kErrorObjectName);
    if (error_object == nullptr) return;  // reported by the list
  }

  objectlist::TUniversalList* entries = error_object->PrepareChildList();
  objectlist::TUniversalObject* entry = entries->SearchObjectByName(DuebelName, true, false);
  if (entry == nullptr) {
    entry = entries->NewItem(0, 0, 0, DuebelName);
    if (entry == nullptr) return;
  }
  entry->SetStatus_Archiv(false);
  entry->SetStatus_X(false);
  entry->PrepareChildList();
  set_short_text(*entry, MessageId, Parameter);
}

double GetPlateEdgeFactor(bool AnkerplatteVorhanden) {
  return AnkerplatteVorhanden ? 1.2 : 0.0;
}

int32_t SignOf(double x) {
  return x < 0 ? -1 : 1;
}

std::string UpperFirstChar(const std::string& text) {
  const size_t length = first_code_point_length(text);
  if (length == 0) return text;
  return platform::AnsiUpperCase(text.substr(0, length)) + text.substr(length);
}

}  // namespace anchormodel
