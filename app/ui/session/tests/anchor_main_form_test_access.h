/*
 * Gives tests typed access to the private controls of a main window they already hold. A call to
 * Ui wraps the window in a struct of references, one per listed control, and each reference is
 * bound to the window's own member, so reads and writes through it act on the live window. Nothing
 * is copied or owned here: the window has to outlive the struct and anything reached through it. A
 * control name that the window drops or renames stops this header from compiling, so a stale name
 * can't slip through to a test run.
 */
#pragma once
// The main window's controls for the tests that drive the window the user's way. The window
// keeps its controls private; this access, a friend of the window, reaches the ones the tests
// use:
//   Ui(window).actCalcProject->trigger();

#include "app/ui/session/anchor_main_form.h"

namespace app {

// An aggregate without constructors, which lets Ui fill it from the window alone. The friendship
// has to name this very type, because both the decltype and the initializer of each member touch
// private names of the window.
struct TAnchorMainFormTestAccess {
  // Stays the first member: members are initialized in declaration order, and the initializers
  // below read Form.
  TFormCustomerAnchorMain& Form;
  // Each control by its name in the window, bound to the window's member: a control the
  // window builds later shows through the same access.
#define APP_MAIN_FORM_CONTROL(Name) decltype(TFormCustomerAnchorMain::Name)& Name = Form.Name
  // Expands to a reference with the member's declared type, initialized from
  // Form.PanelWerbungInput. Where that member is a pointer, the reference is to the pointer
  // itself, so a test sees its present value, null included, and not the one it had when Ui was
  // called.
  APP_MAIN_FORM_CONTROL(PanelWerbungInput);
  APP_MAIN_FORM_CONTROL(imgWerbungProjekt);
  APP_MAIN_FORM_CONTROL(imgWerbungProjektSmall);
  APP_MAIN_FORM_CONTROL(imgWerbungInput);
  APP_MAIN_FORM_CONTROL(imgWerbungInputSmall);
  APP_MAIN_FORM_CONTROL(imgWerbungOverview);
  APP_MAIN_FORM_CONTROL(actZoomAlles);
  APP_MAIN_FORM_CONTROL(actZoomAnkerplatte);
  APP_MAIN_FORM_CONTROL(actZoomFenster);
  APP_MAIN_FORM_CONTROL(actZoomOriginal);
  APP_MAIN_FORM_CONTROL(actZoomIn);
  APP_MAIN_FORM_CONTROL(actZoomOut);
  // While pan mode is on, the zoom test expects a wheel notch over the drawing to leave the scale
  // unchanged.
  APP_MAIN_FORM_CONTROL(actZoomPan);
  APP_MAIN_FORM_CONTROL(actZoomRotate);
  // The zoom test finds no tool bar of this name on the start page and one after the graphic page
  // opens.
  APP_MAIN_FORM_CONTROL(ToolBarGrafik);
  APP_MAIN_FORM_CONTROL(PanelToolbarMain);
  APP_MAIN_FORM_CONTROL(imgHeader);
  APP_MAIN_FORM_CONTROL(imgHeaderLink);
  APP_MAIN_FORM_CONTROL(PageControlMain);
  APP_MAIN_FORM_CONTROL(tsIntro);
  APP_MAIN_FORM_CONTROL(tsProjectInfo);
  APP_MAIN_FORM_CONTROL(tsTableInput);
  APP_MAIN_FORM_CONTROL(tsGraphicInput);
  APP_MAIN_FORM_CONTROL(tsShortResult);
  APP_MAIN_FORM_CONTROL(tsResultOverview);
  APP_MAIN_FORM_CONTROL(imgTitle);
  APP_MAIN_FORM_CONTROL(pnlNewProject);
  APP_MAIN_FORM_CONTROL(pnlOpenProject);
  APP_MAIN_FORM_CONTROL(btnNewProject);
  APP_MAIN_FORM_CONTROL(btnOpenProject);
  // The zoom test expects a tenth of the wheel's turn here: a delta of -120 moves the scroll bar
  // from 50 to 62.
  APP_MAIN_FORM_CONTROL(ScrollBoxProjekt);
  APP_MAIN_FORM_CONTROL(PanelProjectLeft);
  APP_MAIN_FORM_CONTROL(PanelTableInputMain);
  APP_MAIN_FORM_CONTROL(Splitter1);
  APP_MAIN_FORM_CONTROL(PanelTableInputLeft);
  APP_MAIN_FORM_CONTROL(PanelDataLeft);
  APP_MAIN_FORM_CONTROL(PanelTreeParent);
  APP_MAIN_FORM_CONTROL(PanelGrafikInputLeft);
  APP_MAIN_FORM_CONTROL(PanelGrafikInputTop);
  APP_MAIN_FORM_CONTROL(cbBemessungswerte);
  APP_MAIN_FORM_CONTROL(lblBemessungswerte);
  APP_MAIN_FORM_CONTROL(cbForceSymDuebelanordnung);
  APP_MAIN_FORM_CONTROL(lblProjectInfoHead);
  APP_MAIN_FORM_CONTROL(lblGraphicInputHead);
  APP_MAIN_FORM_CONTROL(dtpAufstellerDatum);
  APP_MAIN_FORM_CONTROL(PanelGrafikMain);
  APP_MAIN_FORM_CONTROL(PanelResultOverview);
  APP_MAIN_FORM_CONTROL(vstDuebel);
  APP_MAIN_FORM_CONTROL(vstInputGeometrie);
  APP_MAIN_FORM_CONTROL(vstInputBelastung);
  APP_MAIN_FORM_CONTROL(GeometrieEditors);
  APP_MAIN_FORM_CONTROL(BelastungEditors);
  APP_MAIN_FORM_CONTROL(vstResultOverview);
  APP_MAIN_FORM_CONTROL(vstShortResult);
  // While this editor shows, a wheel notch is expected to keep the scale, factor 1.0 and not 1.02.
  APP_MAIN_FORM_CONTROL(FValEdit);
  APP_MAIN_FORM_CONTROL(StatusPanel);
  APP_MAIN_FORM_CONTROL(imgKurzergebnisDuebel);
  APP_MAIN_FORM_CONTROL(pnlShortResultDuebelEignung);
  APP_MAIN_FORM_CONTROL(lblShortResultDuebelEignung);
  APP_MAIN_FORM_CONTROL(lblPDF);
  APP_MAIN_FORM_CONTROL(ToolButtonDocuments);
  APP_MAIN_FORM_CONTROL(PopupMenuPDF);
  APP_MAIN_FORM_CONTROL(pnlDuebelFilter);
  APP_MAIN_FORM_CONTROL(btnFilterMaterialA4);
  APP_MAIN_FORM_CONTROL(btnFilterMaterialVerzinkt);
  APP_MAIN_FORM_CONTROL(chkFilterETA);
  APP_MAIN_FORM_CONTROL(imgFilterETA);
  APP_MAIN_FORM_CONTROL(btnFilterDurchmesser);
  APP_MAIN_FORM_CONTROL(cmbFilterBohrart);
  APP_MAIN_FORM_CONTROL(actShowVerzinkteDuebel);
  APP_MAIN_FORM_CONTROL(actShowEdelstahlDuebel);
  APP_MAIN_FORM_CONTROL(actShowBStDuebel);
  APP_MAIN_FORM_CONTROL(actShowOnlyCertifiedAnchors);
  APP_MAIN_FORM_CONTROL(actShowDiameter);
  APP_MAIN_FORM_CONTROL(actSelectAll);
  APP_MAIN_FORM_CONTROL(actSelectNone);
  APP_MAIN_FORM_CONTROL(PopupDuebelTree);
  APP_MAIN_FORM_CONTROL(miDuebelDokumente);
  APP_MAIN_FORM_CONTROL(miDuebelBilder);
  APP_MAIN_FORM_CONTROL(lblRegion);
  APP_MAIN_FORM_CONTROL(ToolButtonRegion);
  APP_MAIN_FORM_CONTROL(PopupMenuRegion);
  APP_MAIN_FORM_CONTROL(ToolBarMain);
  APP_MAIN_FORM_CONTROL(tbTrenner2);
  APP_MAIN_FORM_CONTROL(tbSprachauswahl);
  APP_MAIN_FORM_CONTROL(PopupMenuSprache);
  APP_MAIN_FORM_CONTROL(actNewProject);
  APP_MAIN_FORM_CONTROL(actOpenProject);
  APP_MAIN_FORM_CONTROL(actSaveProject);
  APP_MAIN_FORM_CONTROL(actSaveProjectAs);
  APP_MAIN_FORM_CONTROL(actCloseProject);
  APP_MAIN_FORM_CONTROL(actCalcProject);
  APP_MAIN_FORM_CONTROL(actPrintPreview);
  APP_MAIN_FORM_CONTROL(actShowAboutDialog);
  APP_MAIN_FORM_CONTROL(actGoToWebsite);
  APP_MAIN_FORM_CONTROL(actShowCustomDuebel);
  APP_MAIN_FORM_CONTROL(actInternetUpdate);
  APP_MAIN_FORM_CONTROL(actExitProgram);
  APP_MAIN_FORM_CONTROL(actSprache_deu);
  APP_MAIN_FORM_CONTROL(actSprache_eng);
  APP_MAIN_FORM_CONTROL(actSprache_fra);
  APP_MAIN_FORM_CONTROL(actSprache_rus);
  APP_MAIN_FORM_CONTROL(actSprache_spa);
  APP_MAIN_FORM_CONTROL(ilIcons);
  APP_MAIN_FORM_CONTROL(ilToolbar);
#undef APP_MAIN_FORM_CONTROL
};

// Takes a non-const reference, so a temporary window can't be passed and leave the references
// dangling.
inline TAnchorMainFormTestAccess Ui(TFormCustomerAnchorMain& Form) {
  // The braces set Form alone; the remaining members take their default initializers.
  return {Form};
}

}  // namespace app
