#pragma once
// Dimension styles: named sets of dimensioning variables. Dimensions and leaders keep the
// handle of their style and look it up in the document's table. Unlike the other drawing
// tables this one matches names and handles regardless of letter case, keeps its names unique
// and marks itself Changed whenever a style or the table changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/tables/drawing_table.h"

namespace cad {

class DrawingTableOwner;
class TCAD_DimStyleList;

class TCAD_DimStyle {
 public:
  // A style with every default. On a table it takes the table's smallest free id and the next
  // handle of the document's handle seed; without one its id is -1 and its handle empty.
  explicit TCAD_DimStyle(const std::string& DimStyleName,
                         TCAD_DimStyleList* DimStylelist_ = nullptr);

  // Writes the default of every dimension variable (except DIMFIT, DIMLUNIT and DIMUNIT);
  // name, handle, id, flag and table stay and the table is not marked.
  void FillWithDefault();
  // Copies every dimension variable, the name and the handle; id, flag and table stay.
  void assign(const TCAD_DimStyle& source);
  // The bytes the style takes when stored: the fixed fields plus its texts' lengths.
  [[nodiscard]] int32_t GetSavesize() const;
  // "Standard" always counts as used; any other style when an entity of the drawing or of a
  // block refers to its handle.
  [[nodiscard]] bool IsDimStyleUsed() const;

  [[nodiscard]] TCAD_DimStyleList* GetParentDimstylelist() const { return FParentDimStyleList; }
  void SetParentDimstylelist(TCAD_DimStyleList* v) { FParentDimStyleList = v; }

  // Every setter below marks the owning table Changed when the value really changes.
  [[nodiscard]] const std::string& GetDimStyle_Name() const { return FDimStyle_Name; }
  void SetDimStyle_Name(const std::string& v) { set_field(FDimStyle_Name, v); }
  [[nodiscard]] const std::string& GetDimStyle_Handle() const { return FDimStyle_Handle; }
  void SetDimStyle_Handle(const std::string& v) { set_field(FDimStyle_Handle, v); }
  [[nodiscard]] int32_t GetDimStyle_ID() const { return FDimStyle_ID; }
  void SetDimStyle_ID(int32_t v) { set_field(FDimStyle_ID, v); }
  [[nodiscard]] int16_t GetDimStyleflag() const { return FDimStyleflag; }
  void SetDimStyleflag(int16_t v) { set_field(FDimStyleflag, v); }
  [[nodiscard]] int16_t GetDIMADEC() const { return FDIMADEC; }
  void SetDIMADEC(int16_t v) { set_field(FDIMADEC, v); }
  [[nodiscard]] int16_t GetDIMALT() const { return FDIMALT; }
  void SetDIMALT(int16_t v) { set_field(FDIMALT, v); }
  [[nodiscard]] int16_t GetDIMALTD() const { return FDIMALTD; }
  void SetDIMALTD(int16_t v) { set_field(FDIMALTD, v); }
  [[nodiscard]] double GetDIMALTF() const { return FDIMALTF; }
  void SetDIMALTF(double v) { set_field(FDIMALTF, v); }
  [[nodiscard]] double GetDIMALTRND() const { return FDIMALTRND; }
  void SetDIMALTRND(double v) { set_field(FDIMALTRND, v); }
  [[nodiscard]] int16_t GetDIMALTTD() const { return FDIMALTTD; }
  void SetDIMALTTD(int16_t v) { set_field(FDIMALTTD, v); }
  [[nodiscard]] int16_t GetDIMALTTZ() const { return FDIMALTTZ; }
  void SetDIMALTTZ(int16_t v) { set_field(FDIMALTTZ, v); }
  [[nodiscard]] int16_t GetDIMALTU() const { return FDIMALTU; }
  void SetDIMALTU(int16_t v) { set_field(FDIMALTU, v); }
  [[nodiscard]] int16_t GetDIMALTZ() const { return FDIMALTZ; }
  void SetDIMALTZ(int16_t v) { set_field(FDIMALTZ, v); }
  [[nodiscard]] const std::string& GetDIMAPOST() const { return FDIMAPOST; }
  void SetDIMAPOST(const std::string& v) { set_field(FDIMAPOST, v); }
  [[nodiscard]] double GetDIMASZ() const { return FDIMASZ; }
  void SetDIMASZ(double v) { set_field(FDIMASZ, v); }
  [[nodiscard]] int16_t GetDIMATFIT() const { return FDIMATFIT; }
  void SetDIMATFIT(int16_t v) { set_field(FDIMATFIT, v); }
  [[nodiscard]] int16_t GetDIMAUNIT() const { return FDIMAUNIT; }
  void SetDIMAUNIT(int16_t v) { set_field(FDIMAUNIT, v); }
  [[nodiscard]] int16_t GetDIMAZIN() const { return FDIMAZIN; }
  void SetDIMAZIN(int16_t v) { set_field(FDIMAZIN, v); }
  [[nodiscard]] const std::string& GetDIMBLK() const { return FDIMBLK; }
  void SetDIMBLK(const std::string& v) { set_field(FDIMBLK, v); }
  [[nodiscard]] const std::string& GetDIMBLK1() const { return FDIMBLK1; }
  void SetDIMBLK1(const std::string& v) { set_field(FDIMBLK1, v); }
  [[nodiscard]] const std::string& GetDIMBLK2() const { return FDIMBLK2; }
  void SetDIMBLK2(const std::string& v) { set_field(FDIMBLK2, v); }
  [[nodiscard]] double GetDIMCEN() const { return FDIMCEN; }
  void SetDIMCEN(double v) { set_field(FDIMCEN, v); }
  [[nodiscard]] int16_t GetDIMCLRD() const { return FDIMCLRD; }
  void SetDIMCLRD(int16_t v) { set_field(FDIMCLRD, v); }
  [[nodiscard]] int16_t GetDIMCLRE() const { return FDIMCLRE; }
  void SetDIMCLRE(int16_t v) { set_field(FDIMCLRE, v); }
  [[nodiscard]] int16_t GetDIMCLRT() const { return FDIMCLRT; }
  void SetDIMCLRT(int16_t v) { set_field(FDIMCLRT, v); }
  [[nodiscard]] int16_t GetDIMDEC() const { return FDIMDEC; }
  void SetDIMDEC(int16_t v) { set_field(FDIMDEC, v); }
  [[nodiscard]] double GetDIMDLE() const { return FDIMDLE; }
  void SetDIMDLE(double v) { set_field(FDIMDLE, v); }
  [[nodiscard]] double GetDIMDLI() const { return FDIMDLI; }
  void SetDIMDLI(double v) { set_field(FDIMDLI, v); }
  [[nodiscard]] int16_t GetDIMDSEP() const { return FDIMDSEP; }
  void SetDIMDSEP(int16_t v) { set_field(FDIMDSEP, v); }
  [[nodiscard]] double GetDIMEXE() const { return FDIMEXE; }
  void SetDIMEXE(double v) { set_field(FDIMEXE, v); }
  [[nodiscard]] double GetDIMEXO() const { return FDIMEXO; }
  void SetDIMEXO(double v) { set_field(FDIMEXO, v); }
  [[nodiscard]] int16_t GetDIMFIT() const { return FDIMFIT; }
  void SetDIMFIT(int16_t v) { set_field(FDIMFIT, v); }
  [[nodiscard]] int16_t GetDIMFRAC() const { return FDIMFRAC; }
  void SetDIMFRAC(int16_t v) { set_field(FDIMFRAC, v); }
  [[nodiscard]] double GetDIMGAP() const { return FDIMGAP; }
  void SetDIMGAP(double v) { set_field(FDIMGAP, v); }
  [[nodiscard]] int16_t GetDIMJUST() const { return FDIMJUST; }
  void SetDIMJUST(int16_t v) { set_field(FDIMJUST, v); }
  [[nodiscard]] const std::string& GetDIMLDRBLK() const { return FDIMLDRBLK; }
  void SetDIMLDRBLK(const std::string& v) { set_field(FDIMLDRBLK, v); }
  [[nodiscard]] double GetDIMLFAC() const { return FDIMLFAC; }
  void SetDIMLFAC(double v) { set_field(FDIMLFAC, v); }
  [[nodiscard]] int16_t GetDIMLIM() const { return FDIMLIM; }
  void SetDIMLIM(int16_t v) { set_field(FDIMLIM, v); }
  [[nodiscard]] int16_t GetDIMLUNIT() const { return FDIMLUNIT; }
  void SetDIMLUNIT(int16_t v) { set_field(FDIMLUNIT, v); }
  [[nodiscard]] int16_t GetDIMLWD() const { return FDIMLWD; }
  void SetDIMLWD(int16_t v) { set_field(FDIMLWD, v); }
  [[nodiscard]] int16_t GetDIMLWE() const { return FDIMLWE; }
  void SetDIMLWE(int16_t v) { set_field(FDIMLWE, v); }
  [[nodiscard]] const std::string& GetDIMPOST() const { return FDIMPOST; }
  void SetDIMPOST(const std::string& v) { set_field(FDIMPOST, v); }
  [[nodiscard]] double GetDIMRND() const { return FDIMRND; }
  void SetDIMRND(double v) { set_field(FDIMRND, v); }
  [[nodiscard]] int16_t GetDIMSAH() const { return FDIMSAH; }
  void SetDIMSAH(int16_t v) { set_field(FDIMSAH, v); }
  [[nodiscard]] double GetDIMSCALE() const { return FDIMSCALE; }
  void SetDIMSCALE(double v) { set_field(FDIMSCALE, v); }
  [[nodiscard]] int16_t GetDIMSD1() const { return FDIMSD1; }
  void SetDIMSD1(int16_t v) { set_field(FDIMSD1, v); }
  [[nodiscard]] int16_t GetDIMSD2() const { return FDIMSD2; }
  void SetDIMSD2(int16_t v) { set_field(FDIMSD2, v); }
  [[nodiscard]] int16_t GetDIMSE1() const { return FDIMSE1; }
  void SetDIMSE1(int16_t v) { set_field(FDIMSE1, v); }
  [[nodiscard]] int16_t GetDIMSE2() const { return FDIMSE2; }
  void SetDIMSE2(int16_t v) { set_field(FDIMSE2, v); }
  [[nodiscard]] int16_t GetDIMSOXD() const { return FDIMSOXD; }
  void SetDIMSOXD(int16_t v) { set_field(FDIMSOXD, v); }
  [[nodiscard]] int16_t GetDIMTAD() const { return FDIMTAD; }
  void SetDIMTAD(int16_t v) { set_field(FDIMTAD, v); }
  [[nodiscard]] int16_t GetDIMTDEC() const { return FDIMTDEC; }
  void SetDIMTDEC(int16_t v) { set_field(FDIMTDEC, v); }
  [[nodiscard]] double GetDIMTFAC() const { return FDIMTFAC; }
  void SetDIMTFAC(double v) { set_field(FDIMTFAC, v); }
  [[nodiscard]] int16_t GetDIMTIH() const { return FDIMTIH; }
  void SetDIMTIH(int16_t v) { set_field(FDIMTIH, v); }
  [[nodiscard]] int16_t GetDIMTIX() const { return FDIMTIX; }
  void SetDIMTIX(int16_t v) { set_field(FDIMTIX, v); }
  [[nodiscard]] double GetDIMTM() const { return FDIMTM; }
  void SetDIMTM(double v) { set_field(FDIMTM, v); }
  [[nodiscard]] int16_t GetDIMTMOVE() const { return FDIMTMOVE; }
  void SetDIMTMOVE(int16_t v) { set_field(FDIMTMOVE, v); }
  [[nodiscard]] int16_t GetDIMTOFL() const { return FDIMTOFL; }
  void SetDIMTOFL(int16_t v) { set_field(FDIMTOFL, v); }
  [[nodiscard]] int16_t GetDIMTOH() const { return FDIMTOH; }
  void SetDIMTOH(int16_t v) { set_field(FDIMTOH, v); }
  [[nodiscard]] int16_t GetDIMTOL() const { return FDIMTOL; }
  void SetDIMTOL(int16_t v) { set_field(FDIMTOL, v); }
  [[nodiscard]] int16_t GetDIMTOLJ() const { return FDIMTOLJ; }
  void SetDIMTOLJ(int16_t v) { set_field(FDIMTOLJ, v); }
  [[nodiscard]] double GetDIMTP() const { return FDIMTP; }
  void SetDIMTP(double v) { set_field(FDIMTP, v); }
  [[nodiscard]] double GetDIMTSZ() const { return FDIMTSZ; }
  void SetDIMTSZ(double v) { set_field(FDIMTSZ, v); }
  [[nodiscard]] double GetDIMTVP() const { return FDIMTVP; }
  void SetDIMTVP(double v) { set_field(FDIMTVP, v); }
  [[nodiscard]] const std::string& GetDIMTXSTY() const { return FDIMTXSTY; }
  void SetDIMTXSTY(const std::string& v) { set_field(FDIMTXSTY, v); }
  [[nodiscard]] double GetDIMTXT() const { return FDIMTXT; }
  void SetDIMTXT(double v) { set_field(FDIMTXT, v); }
  [[nodiscard]] int16_t GetDIMTZIN() const { return FDIMTZIN; }
  void SetDIMTZIN(int16_t v) { set_field(FDIMTZIN, v); }
  [[nodiscard]] int16_t GetDIMUNIT() const { return FDIMUNIT; }
  void SetDIMUNIT(int16_t v) { set_field(FDIMUNIT, v); }
  [[nodiscard]] int16_t GetDIMUPT() const { return FDIMUPT; }
  void SetDIMUPT(int16_t v) { set_field(FDIMUPT, v); }
  [[nodiscard]] int16_t GetDIMZIN() const { return FDIMZIN; }
  void SetDIMZIN(int16_t v) { set_field(FDIMZIN, v); }

 private:
  template <typename T>
  void set_field(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetParentChanged();
  }
  void SetParentChanged();

  std::string FDimStyle_Name;
  std::string FDimStyle_Handle;
  int32_t FDimStyle_ID = -1;
  int16_t FDimStyleflag = 0;
  int16_t FDIMADEC = 0;
  int16_t FDIMALT = 0;
  int16_t FDIMALTD = 0;
  double FDIMALTF = 0;
  double FDIMALTRND = 0;
  int16_t FDIMALTTD = 0;
  int16_t FDIMALTTZ = 0;
  int16_t FDIMALTU = 0;
  int16_t FDIMALTZ = 0;
  std::string FDIMAPOST;
  double FDIMASZ = 0;
  int16_t FDIMATFIT = 0;
  int16_t FDIMAUNIT = 0;
  int16_t FDIMAZIN = 0;
  std::string FDIMBLK;
  std::string FDIMBLK1;
  std::string FDIMBLK2;
  double FDIMCEN = 0;
  int16_t FDIMCLRD = 0;
  int16_t FDIMCLRE = 0;
  int16_t FDIMCLRT = 0;
  int16_t FDIMDEC = 0;
  double FDIMDLE = 0;
  double FDIMDLI = 0;
  int16_t FDIMDSEP = 0;
  double FDIMEXE = 0;
  double FDIMEXO = 0;
  int16_t FDIMFIT = 0;
  int16_t FDIMFRAC = 0;
  double FDIMGAP = 0;
  int16_t FDIMJUST = 0;
  std::string FDIMLDRBLK;
  double FDIMLFAC = 0;
  int16_t FDIMLIM = 0;
  int16_t FDIMLUNIT = 0;
  int16_t FDIMLWD = 0;
  int16_t FDIMLWE = 0;
  std::string FDIMPOST;
  double FDIMRND = 0;
  int16_t FDIMSAH = 0;
  double FDIMSCALE = 0;
  int16_t FDIMSD1 = 0;
  int16_t FDIMSD2 = 0;
  int16_t FDIMSE1 = 0;
  int16_t FDIMSE2 = 0;
  int16_t FDIMSOXD = 0;
  int16_t FDIMTAD = 0;
  int16_t FDIMTDEC = 0;
  double FDIMTFAC = 0;
  int16_t FDIMTIH = 0;
  int16_t FDIMTIX = 0;
  double FDIMTM = 0;
  int16_t FDIMTMOVE = 0;
  int16_t FDIMTOFL = 0;
  int16_t FDIMTOH = 0;
  int16_t FDIMTOL = 0;
  int16_t FDIMTOLJ = 0;
  double FDIMTP = 0;
  double FDIMTSZ = 0;
  double FDIMTVP = 0;
  std::string FDIMTXSTY;
  double FDIMTXT = 0;
  int16_t FDIMTZIN = 0;
  int16_t FDIMUNIT = 0;
  int16_t FDIMUPT = 0;
  int16_t FDIMZIN = 0;
  TCAD_DimStyleList* FParentDimStyleList;
};

class TCAD_DimStyleList : public DrawingTable<TCAD_DimStyle, DrawingTableOwner, -10> {
 public:
  // An empty table; it counts as changed.
  explicit TCAD_DimStyleList(DrawingTableOwner* Document);
  ~TCAD_DimStyleList() = default;

  // Frees every style; with True makes "Standard" the document's current dimension style,
  // else leaves the document without one.
  void Clear(bool CreateStandardStyle);
  // A new style of that name with every default: its index, or -1 (nothing changed) when a
  // style of that name exists regardless of case.
  int32_t NewDimStyle(const std::string& DimStyle_Name);
  // As NewDimStyle, answering the style or null.
  TCAD_DimStyle* NewDimStyleEx(const std::string& DimStyle_Name);
  // The index of the style of that name, made when missing.
  int32_t Create_Or_Find_DimStyle(const std::string& DimStyleName);
  // Appends a copy of DimStyle (which stays the caller's) with a new id: its index, or -1 when
  // the name exists.
  int32_t Add(const TCAD_DimStyle& DimStyle);
  // Makes this table a copy of Source. Of styles whose names differ only in case the first
  // wins; the count always matches the styles held.
  void Assign(const TCAD_DimStyleList& Source);
  // False, nothing changed, for an invalid index, for "Standard" and for the document's
  // current dimension style.
  bool Delete(int32_t Index);
  // Deletes the style of that name (unless refused); its former index or -1.
  int32_t Remove(const std::string& DimStyle_Name);
  // Renames without testing the name against the others.
  void Rename(TCAD_DimStyle& DimStyle, const std::string& New_Name);

  // Lookups ignore letter case, answer the first match and never fail.
  [[nodiscard]] int32_t IndexOfName(const std::string& DimStyleName) const;
  [[nodiscard]] int32_t IndexOfHandle(const std::string& DimStyle_Handle) const;
  [[nodiscard]] int32_t IndexOfID(int32_t DimStyleID) const;
  [[nodiscard]] TCAD_DimStyle* GetDimStyle(const std::string& DimStyle_Name) const;
  [[nodiscard]] TCAD_DimStyle* GetDimStyle_ByName(const std::string& name) const;
  [[nodiscard]] TCAD_DimStyle* GetDimStyle_ByHandle(const std::string& DimStyle_Handle) const;
  [[nodiscard]] TCAD_DimStyle* GetDimStyle_ByID(int32_t aID) const;
  [[nodiscard]] std::string GetDimStyleNameByHandle(const std::string& DimStyleHandle_) const;
  [[nodiscard]] std::string GetDimStyleNameByID(int32_t DimStyle_ID) const;
  [[nodiscard]] std::string GetDimStyleHandleByName(const std::string& Dimstylename_) const;
  // The smallest non-negative id no style has.
  [[nodiscard]] int32_t GetLocalFree_DimStyleID() const;

  // Null outside 0 .. Count - 1.
  [[nodiscard]] TCAD_DimStyle* Get(int32_t Index) const;
  // Replaces (and frees) the style at a valid index; the table owns Item from now on. An
  // invalid index leaves Item the caller's.
  void Put(int32_t Index, std::unique_ptr<TCAD_DimStyle> Item);

  [[nodiscard]] int16_t GetDimStylelistflag() const { return FDimStylelistflag; }
  void SetDimStylelistflag(int16_t v) { FDimStylelistflag = v; }
  [[nodiscard]] bool GetChanged() const;
  // True also sets Status_Changed.
  void SetChanged(bool v);
  [[nodiscard]] bool GetStatus_Changed() const;
  void SetStatus_Changed(bool v);
  [[nodiscard]] bool GetStatus_Deleted() const;
  void SetStatus_Deleted(bool v);
  // The bytes the table takes when stored.
  [[nodiscard]] int32_t GetSavesize() const;

 private:
  // A new style of that name at the end; false when the name exists.
  bool AppendNewDimStyle(const std::string& DimStyleName);

  uint8_t FStatusDef = 0;
  int32_t FCustomStatus = 0;
  int16_t FDimStylelistflag = 0;
};

}  // namespace cad
