#pragma once
// The About box (template 100): icon, title, version and OK.

#include "ui/platform/dialog.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
};
