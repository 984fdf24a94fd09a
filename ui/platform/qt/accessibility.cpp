#include "ui/platform/qt/accessibility.h"

#include <QAccessible>
#include <QLabel>

#include <cstddef>
#include <optional>

#include "ui/platform/qt/qt_support.h"

namespace platform_detail {
namespace {

bool IsNamed(ControlKind kind) {
  return kind == ControlKind::kEdit || kind == ControlKind::kDropDownList ||
         kind == ControlKind::kDisplay || kind == ControlKind::kResult;
}

// A label that can name something: it has a letter or digit ("＋" and "＝" between two lists
// name neither).
bool IsNamingLabel(const ControlTemplate& c) {
  if (c.kind != ControlKind::kLabel || (c.style & kHidden)) return false;
  for (const QChar ch : FromUtf8(c.text)) {
    if (ch.isLetterOrNumber()) return true;
  }
  return false;
}

bool SameRow(const ControlTemplate& a, const ControlTemplate& b) {
  return a.y < b.y + FormHeightOf(b) && b.y < a.y + FormHeightOf(a);
}

// Twice the horizontal centre, to stay in whole dialog units.
int CentreX2(const ControlTemplate& c) { return 2 * c.x + c.cx; }

bool SpansCentreOf(const ControlTemplate& over, const ControlTemplate& c) {
  return 2 * over.x <= CentreX2(c) && CentreX2(c) < 2 * (over.x + over.cx);
}

std::optional<std::size_t> Nearest(std::span<const ControlTemplate> controls, auto&& qualifies,
                                   auto&& distance) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!qualifies(controls[i])) continue;
    if (!best || distance(controls[i]) < distance(controls[*best])) best = i;
  }
  return best;
}

QString NameOf(std::span<const ControlTemplate> controls, const ControlTemplate& c) {
  // The row's label: the nearest naming label to the left on the same row.
  const auto rowLabel = Nearest(
      controls,
      [&](const ControlTemplate& l) {
        return IsNamingLabel(l) && SameRow(l, c) && l.x + l.cx <= c.x + 1;
      },
      [&](const ControlTemplate& l) { return c.x - (l.x + l.cx); });
  // The column's heading: the nearest naming label above across the control's centre, with no
  // control of another column between (a grid's cells of one column share position and width).
  const auto blocks = [&](const ControlTemplate& between, const ControlTemplate& heading) {
    return IsNamed(between.kind) && !(between.style & kHidden) &&
           between.y >= heading.y + heading.cy - 1 &&
           between.y + FormHeightOf(between) <= c.y + 1 && SpansCentreOf(between, c) &&
           (between.x != c.x || between.cx != c.cx);
  };
  const auto heading = Nearest(
      controls,
      [&](const ControlTemplate& l) {
        if (!IsNamingLabel(l) || l.y + l.cy > c.y + 1 || !SpansCentreOf(l, c)) return false;
        for (const ControlTemplate& between : controls) {
          if (&between != &c && blocks(between, l)) return false;
        }
        return true;
      },
      [&](const ControlTemplate& l) { return c.y - (l.y + l.cy); });
  if (rowLabel && heading) {
    return FromUtf8(controls[*rowLabel].text) + QLatin1Char(' ') +
           FromUtf8(controls[*heading].text);
  }
  if (rowLabel) return FromUtf8(controls[*rowLabel].text);
  if (heading) return FromUtf8(controls[*heading].text);
  // A control at the start of a row: the label to its right (the equipment's slot lists).
  const auto rightLabel = Nearest(
      controls,
      [&](const ControlTemplate& l) {
        return IsNamingLabel(l) && SameRow(l, c) && l.x >= c.x + c.cx - 1;
      },
      [&](const ControlTemplate& l) { return l.x - (c.x + c.cx); });
  if (rightLabel) return FromUtf8(controls[*rightLabel].text);
  // A result beside the button that makes it.
  const auto button = Nearest(
      controls,
      [&](const ControlTemplate& b) {
        return (b.kind == ControlKind::kPushButton || b.kind == ControlKind::kDefaultButton) &&
               !(b.style & kHidden) && SameRow(b, c) && b.x + b.cx <= c.x + 1;
      },
      [&](const ControlTemplate& b) { return c.x - (b.x + b.cx); });
  if (button) return FromUtf8(controls[*button].text).remove(QLatin1Char('&'));
  return {};
}

}  // namespace

std::vector<QString> AccessibleNames(const DialogTemplate& t) {
  std::vector<QString> names;
  names.reserve(t.controls.size());
  for (const ControlTemplate& c : t.controls) {
    names.push_back(IsNamed(c.kind) && !(c.style & kHidden) ? NameOf(t.controls, c) : QString());
  }
  return names;
}

void NameControls(const DialogTemplate& t, std::span<QWidget* const> widgets) {
  const std::vector<QString> names = AccessibleNames(t);
  for (std::size_t i = 0; i < names.size() && i < widgets.size(); ++i) {
    QWidget* control = widgets[i];
    if (names[i].isEmpty() || control == nullptr) continue;
    control->setAccessibleName(names[i]);
    // The labelled-by relation: the visible label when it alone names the control and names
    // nothing else yet, else a hidden label of the whole name.
    QLabel* buddy = nullptr;
    for (std::size_t j = 0; j < t.controls.size() && j < widgets.size(); ++j) {
      if (!IsNamingLabel(t.controls[j])) continue;
      auto* label = static_cast<QLabel*>(widgets[j]);  // a label's widget is a QLabel
      if (label->buddy() == nullptr && FromUtf8(t.controls[j].text) == names[i]) {
        buddy = label;
        break;
      }
    }
    if (buddy == nullptr) {
      buddy = new QLabel(names[i], control->parentWidget());
      buddy->setTextFormat(Qt::PlainText);
      buddy->hide();
    }
    buddy->setBuddy(control);
    // An edit, a list and a result tell of their own changes; a display is a label.
    if (t.controls[i].kind == ControlKind::kDisplay) {
      AnnounceTextChange(*static_cast<QLabel*>(control));
    }
  }
}

void AnnounceTextChange(QLabel& label) {
  // A label named from its template offers its value as its description, whose change Qt
  // announces.
  if (label.accessibleName().isEmpty() || label.accessibleDescription() == label.text()) return;
  label.setAccessibleDescription(label.text());
  QAccessibleEvent event(&label, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace platform_detail
