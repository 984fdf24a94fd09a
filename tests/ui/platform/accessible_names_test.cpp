// Accessible names from a small template of the test's own: the label beside, the label to the
// right of a control that starts its row, the button beside a result, and hidden labels, which
// name nothing.

#include <gtest/gtest.h>

#include <QString>

#include <iterator>
#include <vector>

#include "ui/platform/dialog_template.h"
#include "ui/platform/qt/accessibility.h"

namespace {

using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {1, K::kLabel, "名前", 0, 0, 20, 8},
    {2, K::kLabel, "隠し", 22, 0, 15, 8, kHidden},  // nearer to the edit, but hidden
    {3, K::kEdit, "", 40, 0, 50, 12},
    {4, K::kPushButton, "&Roll", 0, 30, 30, 14},
    {5, K::kResult, "", 35, 30, 60, 14},
    {6, K::kDropDownList, "", 200, 50, 30, 60},
    {7, K::kLabel, "武器", 235, 50, 20, 8},
    {8, K::kLabel, "消えた", 300, 80, 30, 8, kHidden},  // the only label of its edit
    {9, K::kEdit, "", 335, 80, 40, 12},
};
constexpr DialogTemplate kTemplate = {100, "names", 400, 100, 0, kControls};

TEST(AccessibleNames, FromTheVisibleLabelsBesideAndTheButtonOfAResult) {
  const std::vector<QString> names = platform_detail::AccessibleNames(kTemplate);
  ASSERT_EQ(names.size(), std::size(kControls));
  struct Case {
    const char* what;
    std::size_t index;
    const char* name;
  };
  const Case cases[] = {
      {"the label to the left, not the hidden one between", 2, "名前"},
      {"a result by its button, without the mnemonic's ampersand", 4, "Roll"},
      {"a list that starts its row by the label to its right", 5, "武器"},
      {"a hidden label names nothing", 8, ""},
      {"a label is not named", 0, ""},
      {"a button is not named", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(names[c.index], QString::fromUtf8(c.name));
  }
}

}  // namespace
