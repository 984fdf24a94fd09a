#pragma once
// Dialog templates: the controls of a window with their ids, kinds, texts, positions and sizes
// in dialog units, styles and list items. Controls that take the focus do so in the order of
// the template. The program hands the platform its templates (ui/platform/resources.h).

#include <span>
#include <string_view>

enum class ControlKind {
  kLabel,         // fixed text
  kEdit,          // single-line bordered text box, scrolls sideways
  kDisplay,       // read-only sunken text
  kResult,        // read-only sunken text field: selectable, scrolls sideways; no tab stop
  kDropDownList,  // choice box that only picks; height is that of the dropped list
  kPushButton,
  kDefaultButton,  // the OK command's button
  kIcon,           // a picture of an icon resource; text holds the icon id
  kHorizontalRule,
};

// Control styles, combined with |.
inline constexpr unsigned kAlignRight = 1u << 0;
inline constexpr unsigned kAlignCenter = 1u << 1;
inline constexpr unsigned kAlignTop = 1u << 2;  // labels are vertically centred unless this
inline constexpr unsigned kHidden = 1u << 3;
inline constexpr unsigned kTabStop = 1u << 4;
inline constexpr unsigned kNoPrefix = 1u << 5;  // an ampersand shows as itself

// Dialog styles.
inline constexpr unsigned kSystemMenu = 1u << 0;  // window menu and close box
inline constexpr unsigned kMinimizeBox = 1u << 1;
inline constexpr unsigned kAppWindow = 1u << 2;  // a task-bar entry of its own

inline constexpr int kNoControlId = -1;

struct ControlTemplate {
  int id;
  ControlKind kind;
  std::string_view text;  // UTF-8
  int x, y, cx, cy;       // dialog units
  unsigned style = 0;
  std::span<const std::string_view> items = {};  // list items, UTF-8, in this order
  int textLimit = 0;  // edits: at most this many CP932 bytes; 0 for no limit
};

// A drop-down list's cy is the height of its dropped list; closed, it is this high.
inline constexpr int kClosedListHeight = 12;  // dialog units

// The height a control takes on the form.
constexpr int FormHeightOf(const ControlTemplate& c) {
  return c.kind == ControlKind::kDropDownList ? kClosedListHeight : c.cy;
}

struct DialogTemplate {
  int id;
  std::string_view caption;  // UTF-8
  int cx, cy;                // client size in dialog units
  unsigned style;
  std::span<const ControlTemplate> controls;
  std::string_view fontFamily = "ＭＳ Ｐゴシック";
  int fontPointSize = 9;
};

struct IconResource {
  const char* const* xpm32;  // 32 x 32 picture
  const char* const* xpm16;  // 16 x 16 picture
};
