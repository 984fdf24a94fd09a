#pragma once
// The application object and the platform's start-up: one global CWinApp-derived object; the
// platform makes the Qt application, then calls its InitInstance.

#include <string>
#include <string_view>

#include "ui/platform/dialog.h"
#include "ui/platform/resources.h"

class CWinApp {
 public:
  // Registers the one application object. The name captions message boxes; without one, the
  // string resource AFX_IDS_APP_TITLE is used.
  explicit CWinApp(const char* appName = nullptr);
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  virtual ~CWinApp();

  // Returns false to end the program without a message loop of its own.
  virtual bool InitInstance();
  HICON LoadIcon(int id) const;
  std::string AppName() const;  // CP932

  CDialog* mainWindow = nullptr;

 private:
  const char* appName_;
};

CWinApp* AfxGetApp();

// The program's entry: makes the Qt application (fonts, Japanese texts of Qt's own dialogs,
// the application icon), calls InitInstance of the registered object and returns the exit
// code. The command line is not read.
int AfxWinMain(int argc, char** argv);

// A message box over the main window: text in CP932, caption the application's name, no icon
// unless the type asks for one. The buttons speak Japanese, as on Windows: MB_OK (OK) returns
// IDOK; MB_OKCANCEL (OK, キャンセル) IDOK or IDCANCEL; MB_YESNO (はい, いいえ) IDYES or IDNO;
// MB_YESNOCANCEL IDYES, IDNO or IDCANCEL. The first button is the default; Esc and the close
// box answer キャンセル, or OK alone, or いいえ in MB_YESNO.
int AfxMessageBox(std::string_view text, unsigned type = MB_OK);

// The system's open-file or save-file dialog over the main window, starting in the folder of the
// last file chosen in this run. Saving over an existing file asks first with OFN_OVERWRITEPROMPT.
// `fileName` (CP932) is the name it starts with, none when empty. `filter` (CP932) lists the
// kinds of file it shows as "description|patterns|...||" ("ZIPファイル (*.zip)|*.zip||"), every
// file when empty; `defaultExtension` ("zip") is added to a name typed without one. The
// character files have neither: no filter, no default extension, no initial name.
class CFileDialog {
 public:
  explicit CFileDialog(bool openFileDialog, unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       std::string_view fileName = {}, std::string_view filter = {},
                       std::string_view defaultExtension = {});
  int DoModal();  // IDOK or IDCANCEL
  // The chosen file's full path, in the file system's own bytes.
  const std::string& GetPathName() const { return path_; }

 private:
  bool open_;
  unsigned flags_;
  std::string fileName_;
  std::string filter_;
  std::string defaultExtension_;
  std::string path_;
};

// Puts the text (CP932) on the system clipboard as Unicode text, replacing what it held. A
// clipboard that cannot be had is ignored.
void SetClipboardText(const CDialog* owner, std::string_view text);

// The same for text that is UTF-8 already (texts made for other programs).
void SetClipboardUnicodeText(const CDialog* owner, std::string_view utf8);
