#include "ui/platform/qt/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "ui/platform/types.h"

namespace platform_detail {

namespace {

struct Button {
  QMessageBox::StandardButton qt;
  int answer;
  const char* text;  // UTF-8; & marks the mnemonic
};

constexpr Button kYes{QMessageBox::Yes, IDYES, "はい(&Y)"};
constexpr Button kNo{QMessageBox::No, IDNO, "いいえ(&N)"};
constexpr Button kOk{QMessageBox::Ok, IDOK, "OK"};
constexpr Button kCancel{QMessageBox::Cancel, IDCANCEL, "キャンセル"};
constexpr Button kAll[] = {kYes, kNo, kOk, kCancel};

unsigned ButtonsOf(unsigned style) {
  const unsigned buttons = style & MB_TYPEMASK;
  return buttons == MB_OKCANCEL || buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? buttons
                                                                                    : MB_OK;
}

}  // namespace

void SetMessageBoxButtons(QMessageBox& box, unsigned style) {
  const unsigned buttons = ButtonsOf(style);
  const bool yesNo = buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
  QMessageBox::StandardButtons qtButtons =
      yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok);
  if (buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL) qtButtons |= QMessageBox::Cancel;
  box.setStandardButtons(qtButtons);
  // Qt's texts come from its translations, English where they are missing: set ours over them.
  for (const Button& button : kAll) {
    if (QAbstractButton* widget = box.button(button.qt)) {
      widget->setText(QString::fromUtf8(button.text));
    }
  }
  box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
  // Esc and the close box dismiss every box, a question as No: the player's way out of a box
  // on this desktop, and what the program has always answered there.
}

int MessageBoxAnswer(const QMessageBox& box, unsigned style) {
  const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
  for (const Button& button : kAll) {
    if (button.qt == clicked) return button.answer;
  }
  return MessageBoxDismissAnswer(style);
}

int MessageBoxDismissAnswer(unsigned style) {
  switch (ButtonsOf(style)) {
    case MB_OK:
      return IDOK;
    case MB_YESNO:
      return IDNO;
    default:
      return IDCANCEL;
  }
}

}  // namespace platform_detail
