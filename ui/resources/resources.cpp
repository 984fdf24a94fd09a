// The lookups through which the platform finds the program's templates, strings and icons.

#include "cp932/literal.h"
#include "ui/platform/app.h"
#include "ui/platform/dialog_template.h"
#include "ui/resources/icon.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/templates.h"

using namespace cp932::literals;

const DialogTemplate* FindDialogTemplate(int id) {
  for (const DialogTemplate* t : {&kAboutTemplate, &kSheetTemplate, &kEquipmentTemplate,
                                  &kSuccessRollTemplate, &kCombatTemplate}) {
    if (t->id == id) return t;
  }
  return nullptr;
}

std::string_view FindResourceString(int id) {
  switch (id) {
    case IDS_ABOUTBOX:
      return "ﾊﾞｰｼﾞｮﾝ情報 (&A)..."_sj;
    case AFX_IDS_APP_TITLE:
      return "Ostrelキャラクタ管理"_sj;
    default:
      return {};
  }
}

const IconResource* FindIconResource(int id) {
  return id == IDR_MAINFRAME ? &kApplicationIcon : nullptr;
}
