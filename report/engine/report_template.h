#pragma once
// The report's template: A4 portrait pages with the page header and footer, the chain of the
// eight sections and, for every section, its bands, memos, shapes and pictures with the data
// set fields they print. It holds no data; the builders write into the objects by name.

#include <cstdint>

#include "report/engine/report_model.h"

namespace report {

// Paper and margins of every page, mm.
inline constexpr double kPaperWidth = 210;
inline constexpr double kPaperHeight = 297;
inline constexpr double kMarginLeft = 20;
inline constexpr double kMarginRight = 15;
inline constexpr double kMarginTop = 10;
inline constexpr double kMarginBottom = 10;
inline constexpr double kPrintableWidth = kPaperWidth - kMarginLeft - kMarginRight;

// The page every report prints; the others are the contents of its subreports.
inline constexpr const char* kMainPage = "Page1";

// Fills Report with the template's pages, bands and objects (data sets are registered by the
// report data).
void BuildReportTemplate(TReport& Report);

// The run-time colours: shapes, pictures and rich text of Tag 1 light grey with a light grey
// frame, of Tag 8 and 9 light grey with a grey frame; memos of Tag 1 transparent, bold, red.
void ApplyReportColours(TReport& Report);

// Delphi keeps colours as blue-green-red; the report takes 0xRRGGBB.
uint32_t ColorFromBGR(uint32_t Bgr);

}  // namespace report
