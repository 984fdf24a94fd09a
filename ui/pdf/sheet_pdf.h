#pragma once
// The printed sheet of a character as a one-page A4 PDF, in memory: every text selectable, in
// the program's font, embedded. Needs the Qt application the platform makes.

#include <string>
#include <system_error>

#include "print/sheet_content.h"

namespace sheet_pdf {

// The PDF's bytes into `bytes`; an error when Qt could not make the document (bytes then empty).
// The document's title is the character's name, its creator the program.
std::error_code WriteSheetPdf(const sheet_print::SheetContent& content, std::string& bytes);

}  // namespace sheet_pdf
