#pragma once
// The application object: runs the character sheet as the program's main window.

#include "ui/platform/app.h"

class CCharacterApp : public CWinApp {
 public:
  // Hands the platform the program's resources.
  CCharacterApp();
  // Runs the sheet modally and returns false, so the program ends when the sheet closes.
  bool InitInstance() override;
};
