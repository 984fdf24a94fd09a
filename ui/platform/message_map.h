#pragma once
// Message tables: plain arrays binding (control id, notification) or a message to a member
// function of the dialog class. The base class reads them; handlers run one at a time on the
// user-interface thread.

#include <span>

#include "ui/platform/types.h"

class CDialog;

enum class Notification {
  kButtonClicked,       // a push button was clicked
  kEditKillFocus,       // an edit lost the focus
  kListKillFocus,       // a drop-down list lost the focus
  kListSelectionEndOk,  // the user confirmed a choice in a drop-down list
  kMessage,             // a message (WM_USER and above) posted or sent to the window
  kSysCommand,          // a command of the window menu
};

struct MessageEntry {
  Notification code;
  unsigned first;  // control id, or message number
  unsigned last;   // last control id of a range; equal to first otherwise
  void (CDialog::*handler)() = nullptr;
  void (CDialog::*rangeHandler)(int controlId) = nullptr;
  LRESULT (CDialog::*messageHandler)(WPARAM, LPARAM) = nullptr;
  void (CDialog::*sysCommandHandler)(unsigned id, LPARAM) = nullptr;
};

namespace message_map_detail {
template <typename D>
constexpr MessageEntry Control(Notification code, int id, void (D::*handler)()) {
  MessageEntry e{code, static_cast<unsigned>(id), static_cast<unsigned>(id)};
  e.handler = static_cast<void (CDialog::*)()>(handler);
  return e;
}
template <typename D>
constexpr MessageEntry Range(Notification code, int first, int last, void (D::*handler)(int)) {
  MessageEntry e{code, static_cast<unsigned>(first), static_cast<unsigned>(last)};
  e.rangeHandler = static_cast<void (CDialog::*)(int)>(handler);
  return e;
}
}  // namespace message_map_detail

template <typename D>
constexpr MessageEntry BnClicked(int id, void (D::*handler)()) {
  return message_map_detail::Control(Notification::kButtonClicked, id, handler);
}
template <typename D>
constexpr MessageEntry EnKillFocus(int id, void (D::*handler)()) {
  return message_map_detail::Control(Notification::kEditKillFocus, id, handler);
}
template <typename D>
constexpr MessageEntry EnKillFocusRange(int first, int last, void (D::*handler)(int)) {
  return message_map_detail::Range(Notification::kEditKillFocus, first, last, handler);
}
template <typename D>
constexpr MessageEntry CbnKillFocus(int id, void (D::*handler)()) {
  return message_map_detail::Control(Notification::kListKillFocus, id, handler);
}
template <typename D>
constexpr MessageEntry CbnSelEndOk(int id, void (D::*handler)()) {
  return message_map_detail::Control(Notification::kListSelectionEndOk, id, handler);
}
template <typename D>
constexpr MessageEntry CbnSelEndOkRange(int first, int last, void (D::*handler)(int)) {
  return message_map_detail::Range(Notification::kListSelectionEndOk, first, last, handler);
}
template <typename D>
constexpr MessageEntry UserMessage(unsigned message, LRESULT (D::*handler)(WPARAM, LPARAM)) {
  MessageEntry e{Notification::kMessage, message, message};
  e.messageHandler = static_cast<LRESULT (CDialog::*)(WPARAM, LPARAM)>(handler);
  return e;
}
template <typename D>
constexpr MessageEntry WmSysCommand(void (D::*handler)(unsigned id, LPARAM)) {
  MessageEntry e{Notification::kSysCommand, 0, 0};
  e.sysCommandHandler = static_cast<void (CDialog::*)(unsigned, LPARAM)>(handler);
  return e;
}

using MessageMap = std::span<const MessageEntry>;
