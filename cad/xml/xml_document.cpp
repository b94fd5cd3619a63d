// The owning XML document, the hardened parser and text output.

#include "cad/xml/xml_document.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <utility>

namespace cad {

namespace {

// The pointer goes into s itself, so it is valid only while s lives unchanged.
const xmlChar* xml_text(const std::string& s) {
  return reinterpret_cast<const xmlChar*>(s.c_str());
}

// What the parser context carries besides libxml2's own state.
struct ParseGuard {
  // Set by the two handlers below through the context's _private pointer and read by
  // ParseXMLDocument once the parse has returned.
  bool doctype_seen = false;
};

// A document type declaration could declare entities (expansion bombs, external files): the
// parse stops as soon as one begins.
void refuse_doctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
  // libxml2 passes the parser context as user data here. The internal and external subset
  // callbacks have the same signature, so this handler serves both.
  auto* parser = static_cast<xmlParserCtxtPtr>(ctx);
  static_cast<ParseGuard*>(parser->_private)->doctype_seen = true;
  xmlStopParser(parser);
}

// Separate from refuse_doctype because entityDecl has a different signature. A declaration in an
// internal subset comes after the doctype callback, which has then already stopped the parse.
void refuse_entity_declaration(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*,
                               xmlChar*) {
  auto* parser = static_cast<xmlParserCtxtPtr>(ctx);
  static_cast<ParseGuard*>(parser->_private)->doctype_seen = true;
  xmlStopParser(parser);
}

// The parser's own message without its trailing line break.
std::string parser_message(xmlParserCtxtPtr parser) {
  // The error record belongs to the parser, so its text is copied here and this must run before
  // the context is freed.
  const xmlError* error = xmlCtxtGetLastError(parser);
  if (error == nullptr || error->message == nullptr) return "not well-formed XML";
  std::string message = error->message;
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
    message.pop_back();
  }
  if (error->line > 0) message = "line " + std::to_string(error->line) + ": " + message;
  return message;
}

}  // namespace

// ---- document ----

TXMLDocument::TXMLDocument() : FDoc(xmlNewDoc(BAD_CAST "1.0")) {
  if (FDoc == nullptr) throw ECADXMLError("No memory for an XML document");
}

// Takes ownership of Doc. Null is replaced by an empty document, so a constructed object holds a
// tree until it is moved from.
TXMLDocument::TXMLDocument(xmlDoc* Doc) : FDoc(Doc) {
  if (FDoc == nullptr) FDoc = xmlNewDoc(BAD_CAST "1.0");
  if (FDoc == nullptr) throw ECADXMLError("No memory for an XML document");
}

TXMLDocument::~TXMLDocument() {
  if (FDoc != nullptr) xmlFreeDoc(FDoc);
}

TXMLDocument::TXMLDocument(TXMLDocument&& other) noexcept
    : FDoc(std::exchange(other.FDoc, nullptr)) {}

TXMLDocument& TXMLDocument::operator=(TXMLDocument&& other) noexcept {
  // Without this test a self-move would free the tree and then keep the dangling pointer.
  if (this != &other) {
    if (FDoc != nullptr) xmlFreeDoc(FDoc);
    FDoc = std::exchange(other.FDoc, nullptr);
  }
  return *this;
}

xmlNode* TXMLDocument::DocumentElement() const {
  return FDoc != nullptr ? xmlDocGetRootElement(FDoc) : nullptr;
}

xmlNode* TXMLDocument::SetDocumentElement(const std::string& Name) {
  xmlNode* root = xmlNewDocNode(FDoc, nullptr, xml_text(Name), nullptr);
  if (root == nullptr) throw ECADXMLError("No memory for an XML element");
  // xmlDocSetRootElement unlinks the former root and hands it back, and the caller has to free it.
  // Pointers into the old tree are invalid afterwards.
  if (xmlNode* old = xmlDocSetRootElement(FDoc, root)) xmlFreeNode(old);
  return root;
}

std::string TXMLDocument::ToText() const {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(FDoc, &text, &size, "UTF-8", 1);
  if (text == nullptr) throw ECADXMLError("The XML document could not be written as text");
  std::string result(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
  // The buffer was allocated by libxml2 and must go back through xmlFree, after its bytes have
  // been copied.
  xmlFree(text);
  return result;
}

// ---- parsing ----

TXMLDocument ParseXMLDocument(std::string_view Text, const std::string& SourceName) {
  // The INT_MAX test protects the cast below, as xmlCtxtReadMemory takes the length as an int. The
  // shift by 20 turns bytes into MiB for the message.
  if (Text.size() > kMaxXMLDocumentBytes || Text.size() > INT_MAX) {
    throw ECADXMLError(SourceName + ": the XML document is larger than " +
                       std::to_string(kMaxXMLDocumentBytes >> 20) + " MiB");
  }
  xmlInitParser();
  xmlParserCtxtPtr parser = xmlNewParserCtxt();
  if (parser == nullptr) throw ECADXMLError("No memory for the XML parser");
  ParseGuard guard;
  // The guard lives on this stack frame, which is enough because the handlers run only during the
  // read below. Guard and handlers must be in place before that call.
  parser->_private = &guard;
  parser->sax->internalSubset = &refuse_doctype;
  parser->sax->externalSubset = &refuse_doctype;
  parser->sax->entityDecl = &refuse_entity_declaration;
  // No network, no entity substitution, no DTD loading or defaults, and no messages on stderr:
  // the caller gets the error instead. XML_PARSE_HUGE stays off, so libxml2 keeps its limits on
  // nesting depth and text sizes.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlDoc* doc = xmlCtxtReadMemory(parser, Text.data(), static_cast<int>(Text.size()), nullptr,
                                  nullptr, options);
  std::string error;
  // Asked first, because a stopped parse is not well-formed either, and the parser's own message
  // would hide the real reason.
  if (guard.doctype_seen) {
    error = "document type declarations are not accepted";
  } else if (doc == nullptr || !parser->wellFormed) {
    error = parser_message(parser);
  }
  xmlFreeParserCtxt(parser);
  if (!error.empty()) {
    // Freeing the context does not free the tree, so a partial document has to be released before
    // the throw.
    if (doc != nullptr) xmlFreeDoc(doc);
    throw ECADXMLError(SourceName + ": " + error);
  }
  // From here on result owns doc, so the throw below releases it too.
  TXMLDocument result(doc);
  if (result.DocumentElement() == nullptr) {
    throw ECADXMLError(SourceName + ": the XML document has no element");
  }
  return result;
}

TXMLDocument LoadXMLDocumentFile(const std::string& FileName) {
  // Opened at the end, so that tellg gives the size, which is checked before any buffer is
  // allocated.
  std::ifstream in(FileName, std::ios::binary | std::ios::ate);
  if (!in) throw ECADXMLError(FileName + ": the file cannot be opened");
  const std::streamoff size = in.tellg();
  if (size < 0) throw ECADXMLError(FileName + ": the file cannot be read");
  if (static_cast<uint64_t>(size) > kMaxXMLDocumentBytes) {
    throw ECADXMLError(FileName + ": the XML document is larger than " +
                       std::to_string(kMaxXMLDocumentBytes >> 20) + " MiB");
  }
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  // Fewer bytes than the measured size count as a failure, for instance when the file was
  // shortened in between.
  if (!in.read(text.data(), size)) throw ECADXMLError(FileName + ": the file cannot be read");
  return ParseXMLDocument(text, FileName);
}

// ---- text output ----

std::string XMLNodeToText(xmlNode* Node) {
  if (Node == nullptr) return {};
  xmlBufferPtr buffer = xmlBufferCreate();
  if (buffer == nullptr) throw ECADXMLError("No memory for XML text");
  // Indentation starts at level 0 with formatting on. A negative result means failure; the buffer
  // is freed before that is reported.
  const int size = xmlNodeDump(buffer, Node->doc, Node, 0, 1);
  std::string text;
  if (size >= 0)
    text.assign(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                static_cast<size_t>(xmlBufferLength(buffer)));
  xmlBufferFree(buffer);
  if (size < 0) throw ECADXMLError("The XML element could not be written as text");
  return text;
}

std::string XMLNodeWhere(const xmlNode* Node) {
  if (Node == nullptr) return {};
  const long line = xmlGetLineNo(Node);
  return line > 0 ? "line " + std::to_string(line) + ": " : std::string();
}

}  // namespace cad
