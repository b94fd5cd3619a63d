// The property lists' renumbering of document links.
#include "objectlist/properties/pr_link.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_list_walks.h"
#include "objectlist/properties/row_property_list.h"

namespace objectlist {

namespace {

// Redirects links from one document to another, in definitions as well as in short values and
// table rows. A link is selected by its type and both document ids, then gets the new pair, and
// may lose its text. Definitions are reached through visit_definitions, while the short list walks
// its own values and hands tables to TPr_Table_Short, which asks its rows in turn. The match must
// be tested before point_at runs, because that overwrites the ids compared.
bool names_document(const LinkValue& Link, uint8_t LinkTyp_, int32_t DocumentID_,
                    int32_t DocumentID2_) {
  return Link.GetLinkTyp() == LinkTyp_ && Link.GetDocumentID() == DocumentID_ &&
         Link.GetDocumentID2() == DocumentID2_;
}

void point_at(LinkValue& Link, int32_t DocumentID_, int32_t DocumentID2_) {
  // Only the ids are set here; loses_caption reads the link type after this step.
  Link.SetDocumentID(DocumentID_);
  Link.SetDocumentID2(DocumentID2_);
}

// A link to a document that no longer has an id keeps no caption of it.
bool loses_caption(const LinkValue& Link, int32_t NewDocumentID_) {
  // With new id 0, a link of type 2 loses its text and one of type 1 keeps it; with new id 8 both
  // keep it.
  return Link.GetLinkTyp() > 1 && NewDocumentID_ == 0;
}

}  // namespace

bool TPropertyList::FindAndReplace_DocumentID(uint8_t LinkTyp_, int32_t OldDocumentID_,
                                              int32_t NewDocumentID_, int32_t OldDocumentID2_,
                                              int32_t NewDocumentID2_, bool SetStatus_Changed,
                                              bool EditOnlyNotServerSavedProps) {
  return visit_definitions<TPr_Link>(*this, [&](TPr_Link& link) {
    if (!names_document(link, LinkTyp_, OldDocumentID_, OldDocumentID2_)) return false;
    // Whether a link is still unsaved is read from its new status, not from the sign of its id as
    // in the choice and unit replacements.
    if (EditOnlyNotServerSavedProps && !link.GetStatus_New()) return false;
    return replace_keeping_mark(link, SetStatus_Changed, [&] {
      point_at(link, NewDocumentID_, NewDocumentID2_);
      // The text is cleared inside the callback, so this change falls under replace_keeping_mark
      // like that of the ids. The short values clear theirs after it.
      if (loses_caption(link, NewDocumentID_)) link.SetValue_Link("");
      return true;
    });
  });
}

bool TPropertyList_Short::FindAndReplace_LinkDocumentID(
    uint8_t LinkTyp_, int32_t OldDocumentID_, int32_t NewDocumentID_, int32_t OldDocumentID2_,
    int32_t NewDocumentID2_, bool SetStatus_Changed, bool EditOnlyNotServerSavedProps) {
  bool replaced = false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject_Short* value = FItems.get(i);
    if (auto* table = dynamic_cast<TPr_Table_Short*>(value)) {
      // The flags go down unchanged, so the links in the rows are judged one by one and not by the
      // status of the table.
      replaced |= table->FindAndReplace_LinkDocumentID(
          LinkTyp_, OldDocumentID_, NewDocumentID_, OldDocumentID2_, NewDocumentID2_,
          SetStatus_Changed, EditOnlyNotServerSavedProps);
      continue;
    }
    auto* link = dynamic_cast<TPr_Link_Short*>(value);
    // The null test must come first, because names_document takes a reference.
    if (!link || !names_document(*link, LinkTyp_, OldDocumentID_, OldDocumentID2_)) continue;
    if (EditOnlyNotServerSavedProps && !link->GetStatus_New()) continue;
    replaced |= replace_keeping_mark(*link, SetStatus_Changed, [&] {
      point_at(*link, NewDocumentID_, NewDocumentID2_);
      return true;
    });
    // The caption goes through the text setter, which marks the value changed in any case.
    if (loses_caption(*link, NewDocumentID_)) link->SetValue_Link("");
  }
  return replaced;
}

bool TPr_Table_Short::FindAndReplace_LinkDocumentID(uint8_t LinkTyp_, int32_t OldDocumentID_,
                                                    int32_t NewDocumentID_, int32_t OldDocumentID2_,
                                                    int32_t NewDocumentID2_, bool SetStatus_Changed,
                                                    bool EditOnlyNotServerSavedProps) {
  bool replaced = false;
  // The walk does not stop at a hit, so rows after the first match are redirected too. A table
  // without rows answers false.
  for (int32_t i = 0; i < GetRowCount(); ++i)
    replaced |= GetRow(i)->FindAndReplace_LinkDocumentID(
        LinkTyp_, OldDocumentID_, NewDocumentID_, OldDocumentID2_, NewDocumentID2_,
        SetStatus_Changed, EditOnlyNotServerSavedProps);
  return replaced;
}

}  // namespace objectlist
