// Template 100: the About box, 158 x 47 dialog units.

#include "ui/platform/dialog_template.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/templates.h"

namespace {

using K = ControlKind;

// The icon names its resource by number in the text field: 128 is IDR_MAINFRAME, so change both
// together. The OK button ends at 119 + 32 = 151, 7 units short of the right edge.
constexpr ControlTemplate kControls[] = {
    {kNoControlId, K::kIcon, "128", 7, 7, 20, 20},
    {kNoControlId, K::kLabel, "Ostrelキャラクタ管理", 40, 10, 53, 8, kNoPrefix},
    {kNoControlId, K::kLabel, "version2.0.0", 39, 21, 35, 8},
    {IDOK, K::kDefaultButton, "OK", 119, 7, 32, 14, kTabStop},
};

}  // namespace

const DialogTemplate kAboutTemplate = {IDD_ABOUTBOX, "ﾊﾞｰｼﾞｮﾝ情報", 158,
                                       47,           kSystemMenu,   kControls};
