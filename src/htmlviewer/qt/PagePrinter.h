#pragma once
// Printing a page: laid out for the printable width (one unit is one screen pixel, so a printed
// page looks like the screen), cut into pages between text lines, and sent to a printer or a PDF.
#include <QPrinter>
#include <string>

namespace htmlviewer {

struct TPrintOptions {
  double MarginCm = 2.0;  // on every side
  double Scale = 1.0;     // 0.25 .. 4.0
};

// Prints html on printer and gives the number of pages. Throws common::Exception when the
// printer cannot be used. A PDF file is saved as every file is: it keeps its old content unless
// the new one is complete; otherwise common::EFileError names the file and the reason.
int PrintHtmlPages(const std::string& html, QPrinter& printer, const std::string& serverRoot,
                   const TPrintOptions& options = {});

}  // namespace htmlviewer
