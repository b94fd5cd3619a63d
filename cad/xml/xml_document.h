#pragma once
// XML documents of the entity persistence: an owning document handle, the hardened parser for
// untrusted text, and text output.
//
// Stored XML is untrusted input. The parser never touches the network, refuses any document
// type declaration (so no entity can be declared, expanded or fetched), keeps libxml2's own
// nesting and text-size limits and refuses documents above kMaxXMLDocumentBytes. Every
// failure raises ECADXMLError naming the source and the line.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "cad/xml/xml_node.h"
#include "platform/exception.h"

namespace cad {

// A stored XML form that cannot be read or written; the message says where and why.
BRIMLOW_DECLARE_EXCEPTION(ECADXMLError, platform::Exception);

// Larger documents are refused before parsing: a drawing of this system is far smaller, and the
// objects read from a document cost many times its size in memory.
inline constexpr size_t kMaxXMLDocumentBytes = 16u << 20;

class TXMLDocument {
 public:
  // An empty document of XML version "1.0".
  TXMLDocument();
  // Takes over Doc (null is an empty document).
  explicit TXMLDocument(xmlDoc* Doc);
  ~TXMLDocument();
  TXMLDocument(TXMLDocument&&) noexcept;
  TXMLDocument& operator=(TXMLDocument&&) noexcept;
  TXMLDocument(const TXMLDocument&) = delete;
  TXMLDocument& operator=(const TXMLDocument&) = delete;

  [[nodiscard]] xmlDoc* Get() const { return FDoc; }
  // The root element; null when the document has none.
  [[nodiscard]] xmlNode* DocumentElement() const;
  // Replaces the root by a new empty element of that name and returns it.
  xmlNode* SetDocumentElement(const std::string& Name);
  // The document as UTF-8 text with an XML declaration, indented.
  [[nodiscard]] std::string ToText() const;

 private:
  xmlDoc* FDoc;
};

// Parses untrusted text; SourceName names it in error messages.
TXMLDocument ParseXMLDocument(std::string_view Text, const std::string& SourceName);
// Reads and parses a file; ECADXMLError also when it cannot be read or is too large.
TXMLDocument LoadXMLDocumentFile(const std::string& FileName);

// One element and everything below it as indented UTF-8 text (no declaration).
std::string XMLNodeToText(xmlNode* Node);

// "line 12: " for a node read from text, else empty: the start of every reader message.
std::string XMLNodeWhere(const xmlNode* Node);

}  // namespace cad
