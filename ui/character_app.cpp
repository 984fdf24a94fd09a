#include "ui/character_app.h"

#include "ui/character_sheet_dlg.h"

CCharacterApp::CCharacterApp() = default;

bool CCharacterApp::InitInstance() {
  CCharacterSheetDlg sheet;
  mainWindow = &sheet;
  sheet.DoModal();
  mainWindow = nullptr;
  return false;
}
