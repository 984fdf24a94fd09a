#pragma once
// The program's dialog templates, one file each.

#include "ui/platform/dialog_template.h"

extern const DialogTemplate kAboutTemplate;
extern const DialogTemplate kSheetTemplate;
extern const DialogTemplate kEquipmentTemplate;
extern const DialogTemplate kSuccessRollTemplate;
extern const DialogTemplate kCombatTemplate;
