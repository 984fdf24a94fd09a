/*
 * Runs the sheet modally inside InitInstance, which returns false once the sheet has closed.
 */
#include "ui/character_app.h"

#include "ui/character_sheet_dlg.h"
#include "ui/resources/resources.h"

CCharacterApp::CCharacterApp() { AfxSetResources(&ProgramResources()); }

bool CCharacterApp::InitInstance() {
  CCharacterSheetDlg sheet;
  mainWindow = &sheet;
  sheet.DoModal();
  // The sheet is a local, so the pointer must not outlive it.
  mainWindow = nullptr;
  return false;
}
