#pragma once

#include "platform/rtf/RichText.h"

class QTextDocument;

// The formatted text of a rich-text box (its QTextDocument) to and from a document.
namespace richtext {

// Replaces the box's content by the document.
void LoadInto(QTextDocument &box, const Document &document);
// The document the box holds: its paragraphs and the format of its characters.
Document FromBox(const QTextDocument &box);

} // namespace richtext
