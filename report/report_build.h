#pragma once
// Fills the report data from the open project: the header and footer, the builders of the
// project, anchor, article, geometry, load, drawing, bending and section force rows, the
// verification texts and remarks, the plate thickness rows, then the row counts, headlines
// and visibility of the template's bands.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/format_settings.h"
#include "program_base/language_manager.h"
#include "report/engine/report_data.h"

namespace anchormodel {
class TParameters;
}

namespace report {

// Supplies the drawing of the connection for a frame of Width × Height report units (pixels
// at 96 dpi); nullptr leaves the picture empty.
using TSystemImageSource =
    std::function<std::shared_ptr<const TReportPicture>(int32_t Width, int32_t Height)>;

// Everything a build reads besides the report data. Params and Data are borrowed.
struct TReportContext {
  TReportData& Data;
  anchormodel::TParameters& Params;
  program_base::TGetRes GetRes;
  platform::TFormatSettings Settings;
  TSystemImageSource OnGetSystemImage;  // may be empty
  std::string ProgramFile;              // whose version the footer prints
  std::string Headline;                 // the product title with its version

  std::string Text(int32_t Id) const { return GetRes ? GetRes(Id) : std::string(); }
};

// The whole build, in its order.
void BuildReportData(TReportContext& Context);

void BuildHeaderFooter(TReportContext& Context);
void BuildProjectData(TReportContext& Context);
void BuildAnchorData(TReportContext& Context);
void BuildGeometryData(TReportContext& Context);
void BuildLoadData(TReportContext& Context);
void BuildSystemPicture(TReportContext& Context);
void BuildAnchorBendingData(TReportContext& Context);
void BuildSectionForceData(TReportContext& Context);
void BuildPlateThicknessData(TReportContext& Context);
void BuildVerificationTexts(TReportContext& Context);
void BuildRemarks(TReportContext& Context);
// The interaction line of the verification summary; empty without combined load.
void GetInteractionText(const TReportContext& Context, std::string& Text);

// Our vendor's address block of the page footer.
extern const char* const kVendorAddressRtf;

}  // namespace report
