#pragma once
// Icon 128, the application icon.

#include "ui/platform/dialog_template.h"

extern const IconResource kApplicationIcon;
