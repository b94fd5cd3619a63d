// The property lists' conversion between image and stream properties.
#include "objectlist/properties/pr_image.h"
#include "objectlist/properties/pr_stream.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_object.h"
#include "platform/stream.h"

namespace objectlist {

namespace {

// Puts a property of the kind To in the place of every property of the kind From; Convert
// carries the value over. True when any was replaced.
template <typename From, typename To, typename Convert>
bool replace_kind(TPropertyList& List, TPropertyKind FromKind, TPropertyKind ToKind,
                  const Convert& convert) {
  bool replaced = false;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    TPropertyObject* old = List.Get(i);
    if (old->GetPropertyKind() != FromKind) continue;
    TPropertyObject* created = List.NewItem(old->GetID(), old->GetName(), ToKind);
    if (!created) continue;
    List.Move(List.GetCount() - 1, i);  // the old one moves one place back
    convert(dynamic_cast<From&>(*old), dynamic_cast<To&>(*created));
    created->SetExternFormatID(old->GetExternFormatID());
    created->SetPropSecurityValue(old->GetPropSecurityValue());
    created->SetPropSortOrder(old->GetPropSortOrder());
    created->SetSourceProperty(old->GetSourceProperty());
    created->SetPropServerInfo(old->GetPropServerInfo());
    created->SetLastUpdate(old->GetLastUpdate());
    created->SetUpdateNr(old->GetUpdateNr());
    created->SetPropStatus(old->GetPropStatus());
    created->SetStatusDef(old->GetStatusDef());  // last: the setters above mark changed
    List.Delete(i + 1, true);
    replaced = true;
  }
  return replaced;
}

}  // namespace

bool TPropertyList::ConvertPropertyKind_ImagesToStreams() {
  return replace_kind<TPr_Image, TPr_Stream>(
      *this, pkImage, pkStream, [](TPr_Image& image, TPr_Stream& stream) {
        image.GetValue_ImageAsStream(*stream.PrepareStream());
      });
}

bool TPropertyList::ConvertPropertyKind_StreamsToImages() {
  return replace_kind<TPr_Stream, TPr_Image>(
      *this, pkStream, pkImage, [](TPr_Stream& stream, TPr_Image& image) {
        platform::TMemoryStream* bytes = stream.GetValue_Stream();
        if (!bytes) return;
        bytes->SetPosition(0);
        image.SetValue_ImageAsStream(*bytes);
      });
}

}  // namespace objectlist
