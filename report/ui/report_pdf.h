#pragma once
// Writes a prepared report as a PDF file: the pages go into memory first, then the file is
// replaced as a whole, so that a failed export leaves no partial file.

#include <string>

namespace report {

class TReportRenderer;

// Raises EFCreateError, its message in the user's language, when the file cannot be written;
// the old file then stays as it was.
void WriteReportPdf(const TReportRenderer& Renderer, const std::string& FileName);

}  // namespace report
