#pragma once
// The link kind (pkLink) in both forms: a text with a link type and two document ids. Links of
// type 1 and 5 are identified by their text; for every other type the text is only the caption
// of the document the pair (DocumentID, DocumentID2) names.

#include <cstdint>
#include <string>

#include "objectlist/properties/pr_text.h"

namespace objectlist {

// The link fields both forms share; every setter marks the owning property changed.
class LinkValue {
 public:
  LinkValue(const LinkValue&) = delete;
  LinkValue& operator=(const LinkValue&) = delete;

  uint8_t GetLinkTyp() const { return FLinkTyp; }
  void SetLinkTyp(uint8_t Value);
  int32_t GetDocumentID() const { return FDocumentID; }
  void SetDocumentID(int32_t Value);
  int32_t GetDocumentID2() const { return FDocumentID2; }
  void SetDocumentID2(int32_t Value);
  // True for the link types that are identified by their text.
  bool IsTextLink() const { return FLinkTyp == 1 || FLinkTyp == 5; }

 protected:
  explicit LinkValue(TCustomPropertyObject& Owner) : FOwner(Owner) {}
  // Copies the three link fields without marking changed.
  void assign_link_fields(const LinkValue& Source);
  void write_link_fields(platform::TStream& mStream) const;
  void read_link_fields(platform::TStream& mStream, int32_t Version);

 private:
  TCustomPropertyObject& FOwner;
  uint8_t FLinkTyp = 1;
  int32_t FDocumentID = 0;
  int32_t FDocumentID2 = 0;
};

class TPr_Link : public TPr_Text, public LinkValue {
 public:
  TPr_Link(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  // The link text or caption: the text of the text kind.
  const std::string& GetValue_Link() const { return GetValue_Text(); }
  void SetValue_Link(const std::string& Value) { SetValue_Text(Value); }  // marks changed

  int32_t GetSaveSize() const override;
  // Takes text and link fields of a link of either form, without marking changed; false for
  // every other source, plain texts included.
  bool AssignValue(TCustomPropertyObject* Source) override;
  void Assign(const TPropertyObject& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;
};

class TPr_Link_Short : public TPr_Text_Short, public LinkValue {
 public:
  TPr_Link_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                 TPropertyKind PK_);

  const std::string& GetValue_Link() const { return GetValue_Text(); }
  void SetValue_Link(const std::string& Value) { SetValue_Text(Value); }  // marks changed

  int32_t GetSaveSize() const override;
  // Against another short link: a text link compares its text (locale-aware, case-sensitive),
  // any other type answers 0 when both document ids agree, else -1. Other values compare as
  // texts.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;
  bool AssignValue(TCustomPropertyObject* Source) override;
  // The definition's text and link fields, without marking changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;
};

}  // namespace objectlist
