#pragma once
// Texts of QTI 2.1 items, which are XHTML inside the item's XML: the HTML of a bank written as
// well-formed XHTML of the subset that QTI allows, and read back as HTML.
#include <string>
#include <string_view>

#include <libxml/tree.h>

#include "questions/exchange/XmlDocument.h"

namespace questions {

// Writes html (UTF-8, as loose as browsers take it) into xml as XHTML of the QTI 2.1 body:
// an element outside the subset gives way to its content, an attribute outside it is left out,
// a block inside a line of text gives way to its content, an img gets its required alt. Returns
// whether anything was left out.
bool WriteXhtml(xml::TWriter& xml, std::string_view html);

// The HTML of node and what it holds, interactions left out: void elements without an end tag,
// texts and attribute values escaped.
void AppendHtml(std::string& out, const xmlNode* node);

}  // namespace questions
