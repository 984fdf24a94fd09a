#pragma once
// Accessible names, as a Windows dialog takes them from its labels: each edit, list, display and
// result is named from the template, by the label beside it, or by its row's label and its
// column's heading in a grid ("武器 攻修"); a push button beside a result names the result. Every
// such control also has a label with that text as its buddy, the labelled-by relation that a
// screen reader reads over AT-SPI, where Qt names a drop-down list by its current item.

#include <QString>
#include <QWidget>

#include <span>
#include <vector>

#include "ui/platform/dialog_template.h"

class QLabel;

namespace platform_detail {

// The accessible name of each control of a template, in its order; empty for a control that is
// no edit, list or display, or that nothing names.
std::vector<QString> AccessibleNames(const DialogTemplate& dialogTemplate);

// Names the widgets built from the template (one per control, in its order) and gives each
// named one a buddy label.
void NameControls(const DialogTemplate& dialogTemplate, std::span<QWidget* const> widgets);

// A display whose text changed: its value stays readable beside its name, and a screen reader
// hears of the change. A label that nothing names is left as it is.
void AnnounceTextChange(QLabel& label);

}  // namespace platform_detail
