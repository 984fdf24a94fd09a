#include "ui/platform/app.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/platform/dialog_template.h"
#include "ui/platform/qt/dialog_window.h"
#include "ui/platform/qt/message_box.h"
#include "ui/platform/qt/platform_choice.h"
#include "ui/platform/qt/qt_support.h"
#include "ui/platform/qt/scripted_dialogs.h"
#include "ui/platform/qt/text_fit.h"
#include "ui/platform/qt/window_manager_states.h"
#include "ui/platform/testing.h"

using platform_detail::DialogWindow;

namespace {

CWinApp* theApplication = nullptr;

// The window that owns the program's message boxes and file dialogs.
QWidget* MainOwner() {
  if (CWinApp* app = AfxGetApp(); app && app->mainWindow) {
    if (DialogWindow* window = DialogWindow::WindowOf(*app->mainWindow)) return window;
  }
  return QApplication::activeWindow();
}

// The folder of the last file a file dialog chose in this run (the file system's bytes), where
// the next one starts, as the Windows dialogs start in the current folder they moved there.
// Kept here rather than in the process's working folder, which the program never changes;
// empty until the first choice, when a dialog starts in the working folder.
std::string& LastFileFolder() {
  static std::string folder;
  return folder;
}

QString StartFolder() {
  return LastFileFolder().empty() ? QDir::currentPath()
                                  : QFile::decodeName(LastFileFolder().c_str());
}

// A path as the file system's bytes.
std::string FileSystemPath(const QString& path) {
  return std::string(platform_detail::BytesOf(QFile::encodeName(path)));
}

void RememberFolderOf(const std::string& path) {
  LastFileFolder() = FileSystemPath(QFileInfo(QFile::decodeName(path.c_str())).absolutePath());
}

}  // namespace

CWinApp::CWinApp(const char* appName) : appName_(appName) { theApplication = this; }

CWinApp::~CWinApp() {
  if (theApplication == this) theApplication = nullptr;
}

bool CWinApp::InitInstance() { return true; }

HICON CWinApp::LoadIcon(int id) const { return FindIconResource(id); }

std::string CWinApp::AppName() const {
  if (appName_ != nullptr) return appName_;
  return std::string(FindResourceString(AFX_IDS_APP_TITLE));
}

CWinApp* AfxGetApp() { return theApplication; }

int AfxWinMain(int argc, char** argv) {
  // Qt reads options from the command line; the program reads none, so Qt sees only the name,
  // and the windowing system comes from the session (or the player's QT_QPA_PLATFORM).
  if (const std::string_view platform =
          platform_choice::ChooseQtPlatform(platform_choice::SessionOfEnvironment());
      !platform.empty()) {
    qputenv("QT_QPA_PLATFORM",
            QByteArray(platform.data(), static_cast<qsizetype>(platform.size())));
  }
  static int qtArgc = 1;
  static char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("ostrel-character"), nullptr};
  QApplication application(qtArgc, qtArgv);
  platform_detail::SetUpApplication();
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return 1;
  if (!app->InitInstance()) return 0;
  return QApplication::exec();
}

int AfxMessageBox(std::string_view text, unsigned type) {
  const std::string caption =
      AfxGetApp() ? AfxGetApp()->AppName() : std::string(FindResourceString(AFX_IDS_APP_TITLE));
  if (platform_detail::ScriptedDialogsEnabled() && !platform_detail::TakeOnScreenMessageBox()) {
    return platform_detail::AnswerMessageBox(text, caption, type,
                                             platform_detail::MessageBoxDismissAnswer(type));
  }
  QWidget* owner = MainOwner();
  QMessageBox box(owner);
  platform_detail::AddWindowManagerStatesOnShow(box, {.skipTaskbar = owner != nullptr});
  box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  box.setWindowTitle(platform_detail::FromCp932(caption));
  box.setText(platform_detail::FromCp932(text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon((type & MB_ICONMASK) == MB_ICONEXCLAMATION ? QMessageBox::Warning
                                                         : QMessageBox::NoIcon);
  platform_detail::SetMessageBoxButtons(box, type);
  platform_detail::FitCaption(box);
  box.exec();
  return platform_detail::MessageBoxAnswer(box, type);
}

CFileDialog::CFileDialog(bool openFileDialog, unsigned flags, std::string_view fileName,
                         std::string_view filter, std::string_view defaultExtension)
    : open_(openFileDialog),
      flags_(flags),
      fileName_(fileName),
      filter_(filter),
      defaultExtension_(defaultExtension) {}

namespace {

// "description|patterns|description|patterns||" as Qt's name filters, "description (patterns)";
// a description that already ends in its parenthesised patterns is taken as it stands.
QStringList NameFiltersOf(std::string_view filter) {
  QStringList parts = platform_detail::FromCp932(filter).split(u'|');
  while (!parts.isEmpty() && parts.constLast().isEmpty()) parts.removeLast();
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
    filters.push_back(parts[i].endsWith(u')') ? parts[i] : parts[i] + " (" + patterns + ')');
  }
  return filters;
}

}  // namespace

int CFileDialog::DoModal() {
  path_.clear();
  if (platform_detail::ScriptedDialogsEnabled() && !platform_detail::TakeOnScreenFileDialog()) {
    std::optional<std::string> chosen = platform_detail::AnswerFileDialog(
        {open_, flags_, FileSystemPath(StartFolder()), fileName_, filter_, defaultExtension_});
    if (!chosen) return IDCANCEL;
    path_ = *chosen;
    RememberFolderOf(path_);
    return IDOK;
  }
  QWidget* owner = MainOwner();
  QFileDialog dialog(owner);
  platform_detail::AddWindowManagerStatesOnShow(dialog, {.skipTaskbar = owner != nullptr});
  dialog.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  dialog.setAcceptMode(open_ ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open_ ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, (flags_ & OFN_OVERWRITEPROMPT) == 0);
  dialog.setDirectory(StartFolder());
  if (const QStringList filters = NameFiltersOf(filter_); !filters.isEmpty()) {
    dialog.setNameFilters(filters);
  }
  if (!defaultExtension_.empty())
    dialog.setDefaultSuffix(platform_detail::FromCp932(defaultExtension_));
  if (!fileName_.empty()) dialog.selectFile(platform_detail::FromCp932(fileName_));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  path_ = FileSystemPath(dialog.selectedFiles().constFirst());
  RememberFolderOf(path_);
  return IDOK;
}

void platform_testing::ForgetFileDialogFolder() { LastFileFolder().clear(); }

void SetClipboardText(const CDialog* /*owner*/, std::string_view text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(platform_detail::FromCp932(text), QClipboard::Clipboard);
  }
}

void SetClipboardUnicodeText(const CDialog* /*owner*/, std::string_view utf8) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(platform_detail::FromUtf8(utf8), QClipboard::Clipboard);
  }
}
