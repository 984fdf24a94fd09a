#pragma once
// The resources a program hands the platform at start: its dialog templates, strings and
// icons. The platform owns none of them and knows none by itself; it looks each up by id
// through the registered provider.

#include <string_view>

#include "ui/platform/dialog_template.h"

// The string resource of the application's name, and the icon resource of the application.
inline constexpr int AFX_IDS_APP_TITLE = 0xE000;
inline constexpr int IDR_MAINFRAME = 128;

class CResources {
 public:
  CResources() = default;
  CResources(const CResources&) = delete;
  CResources& operator=(const CResources&) = delete;
  virtual ~CResources() = default;

  // Null, or empty text, when the id is unknown.
  virtual const DialogTemplate* FindDialogTemplate(int id) const = 0;
  virtual std::string_view FindString(int id) const = 0;  // CP932
  virtual const IconResource* FindIcon(int id) const = 0;
};

// Registers the program's resources, kept but not owned; null takes them back. Call it at
// start, before AfxWinMain or the first window.
void AfxSetResources(const CResources* resources);

// Lookups through the registered resources; null, or empty text, without any or for an
// unknown id.
const DialogTemplate* FindDialogTemplate(int id);
std::string_view FindResourceString(int id);
const IconResource* FindIconResource(int id);
