// The program's resources as the platform looks them up.

#include "ui/resources/resources.h"

#include "cp932/literal.h"
#include "ui/resources/icon.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/templates.h"

using namespace cp932::literals;

namespace {

class ProgramResourceTable final : public CResources {
 public:
  const DialogTemplate* FindDialogTemplate(int id) const override {
    // A new template must be added to this list, or its id is answered with null. The pointers
    // returned are to namespace-scope constants and stay valid while the program runs.
    for (const DialogTemplate* t : {&kAboutTemplate, &kSheetTemplate, &kEquipmentTemplate,
                                    &kSuccessRollTemplate, &kCombatTemplate}) {
      if (t->id == id) return t;
    }
    return nullptr;
  }

  std::string_view FindString(int id) const override {
    switch (id) {
      case IDS_ABOUTBOX:
        // The suffix makes the CP932 text that FindString promises. The ampersand marks A as the
        // menu item's access key.
        return "ﾊﾞｰｼﾞｮﾝ情報 (&A)..."_sj;
      case AFX_IDS_APP_TITLE:
        return "Ostrelキャラクタ管理"_sj;
      default:
        return {};
    }
  }

  const IconResource* FindIcon(int id) const override {
    return id == IDR_MAINFRAME ? &kApplicationIcon : nullptr;
  }
};

}  // namespace

const CResources& ProgramResources() {
  // Static, because AfxSetResources keeps just a pointer: a local object would be gone by the
  // first lookup.
  static const ProgramResourceTable resources;
  return resources;
}
