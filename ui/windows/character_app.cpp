#include "ui/windows/character_app.h"

#include "cp932/codec.h"
#include "ui/resources/resources.h"
#include "ui/windows/character_sheet_dlg.h"
#include "ui/windows/file_error_message.h"

CCharacterApp::CCharacterApp() { AfxSetResources(&ProgramResources()); }

bool CCharacterApp::InitInstance() {
  // The character file refuses to work without the converter; say so before anything is typed.
  if (cp932::ConverterError()) AfxMessageBox(NoConverterMessage(), MB_OK | MB_ICONEXCLAMATION);
  CCharacterSheetDlg sheet;
  mainWindow = &sheet;
  sheet.DoModal();
  mainWindow = nullptr;
  return false;
}
