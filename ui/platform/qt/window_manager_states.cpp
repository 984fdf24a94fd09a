/*
 * Adds the skip-taskbar and modal states to a window over the X connection Qt already holds; in a
 * build without xcb the call does nothing. AddWindowManagerStates asks the server whether the
 * window is mapped, then either merges the atoms into the window's own property or sends a request
 * to the root window. The on-show variant hangs an event filter on the window that repeats this at
 * each Show event. States are only added here, so a flag left false removes nothing.
 */
#include "ui/platform/qt/window_manager_states.h"

#include <QEvent>
#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace platform_detail {

#if QT_CONFIG(xcb)
namespace {

// xcb hands out replies allocated with malloc, so they go back through free, not delete.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

struct Atoms {
  xcb_atom_t state = XCB_ATOM_NONE;
  xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
  xcb_atom_t modal = XCB_ATOM_NONE;
};

Atoms InternAtoms(xcb_connection_t* c) {
  const char* const names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                               "_NET_WM_STATE_MODAL"};
  // All three requests go out before the first reply is awaited, so the names cost one round trip,
  // not three.
  xcb_intern_atom_cookie_t cookies[3];
  for (int i = 0; i < 3; ++i) {
    cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
  }
  // A request that fails leaves its atom at XCB_ATOM_NONE; the caller gives up when the state atom
  // itself is missing.
  xcb_atom_t atoms[3] = {XCB_ATOM_NONE, XCB_ATOM_NONE, XCB_ATOM_NONE};
  for (int i = 0; i < 3; ++i) {
    if (ReplyPtr<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(c, cookies[i], nullptr)}) {
      atoms[i] = reply->atom;
    }
  }
  return {atoms[0], atoms[1], atoms[2]};
}

// An unmapped window's states are its own property: Qt merges its own states into it as it
// maps the window, and the window manager reads it then.
void AddToProperty(xcb_connection_t* c, xcb_window_t window, const Atoms& atoms,
                   const std::vector<xcb_atom_t>& added) {
  std::vector<xcb_atom_t> states;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(c, 0, window, atoms.state, XCB_ATOM_ATOM, 0, 1024);
  // An absent property comes back with type None, and the list then starts empty. Data of another
  // type or width must not be read as atoms.
  if (ReplyPtr<xcb_get_property_reply_t> reply{xcb_get_property_reply(c, cookie, nullptr)};
      reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    states.assign(data, data + reply->value_len);
  }
  // The write below replaces the whole property, so what was read is kept and only missing atoms
  // are appended. Showing a window again therefore does not lengthen the list.
  for (const xcb_atom_t atom : added) {
    if (std::find(states.begin(), states.end(), atom) == states.end()) states.push_back(atom);
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms.state, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(states.size()), states.data());
}

// A mapped window's states belong to the window manager: it is asked, as EWMH has it.
void AskWindowManager(xcb_connection_t* c, xcb_window_t window, xcb_window_t root,
                      const Atoms& atoms, const std::vector<xcb_atom_t>& added) {
  constexpr std::uint32_t kAdd = 1;
  constexpr std::uint32_t kFromApplication = 1;
  // One message has room for two states. With both flags set, a single message carries both atoms;
  // with one flag, its second slot is XCB_ATOM_NONE.
  for (std::size_t i = 0; i < added.size(); i += 2) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atoms.state;
    event.data.data32[0] = kAdd;
    event.data.data32[1] = added[i];
    event.data.data32[2] = i + 1 < added.size() ? added[i + 1] : xcb_atom_t{XCB_ATOM_NONE};
    event.data.data32[3] = kFromApplication;
    // The event goes to the root window, where the window manager listens with these masks;
    // event.window says which window is meant.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
  }
}

}  // namespace

void AddWindowManagerStates(QWidget& widget, WindowManagerStates states) {
  // The interface is null when Qt runs on a platform plugin other than xcb, even in a build that
  // has xcb.
  const auto* x11 =
      qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (c == nullptr || !widget.isWindow() || (!states.skipTaskbar && !states.modal)) return;
  static const Atoms atoms = InternAtoms(c);  // one connection for the program's life
  if (atoms.state == XCB_ATOM_NONE) return;
  std::vector<xcb_atom_t> added;
  if (states.skipTaskbar) added.push_back(atoms.skipTaskbar);
  if (states.modal) added.push_back(atoms.modal);

  // winId() creates the native window if there is none yet, so a widget that was never shown can
  // be given its states too.
  const auto window = static_cast<xcb_window_t>(widget.winId());
  const xcb_get_window_attributes_cookie_t attributes = xcb_get_window_attributes(c, window);
  const xcb_query_tree_cookie_t tree = xcb_query_tree(c, window);
  ReplyPtr<xcb_get_window_attributes_reply_t> mapState{
      xcb_get_window_attributes_reply(c, attributes, nullptr)};
  ReplyPtr<xcb_query_tree_reply_t> where{xcb_query_tree_reply(c, tree, nullptr)};
  if (!mapState || !where) return;
  if (mapState->map_state == XCB_MAP_STATE_UNMAPPED) {
    AddToProperty(c, window, atoms, added);
  } else {
    AskWindowManager(c, window, where->root, atoms, added);
  }
  // xcb buffers its requests; without the flush this one could wait until something else is sent.
  xcb_flush(c);
}
#else
void AddWindowManagerStates(QWidget& /*window*/, WindowManagerStates /*states*/) {}
#endif

namespace {

// A QObject child of the window it watches, so the window owns the filter and deletes it, and the
// reference stays valid as long as events arrive.
class StatesOnShow final : public QObject {
 public:
  StatesOnShow(QWidget& window, WindowManagerStates states)
      : QObject(&window), window_(window), states_(states) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      AddWindowManagerStates(window_, states_);
    }
    // The event is never swallowed: the window still handles its own Show.
    return false;
  }

 private:
  QWidget& window_;
  WindowManagerStates states_;
};

}  // namespace

void AddWindowManagerStatesOnShow(QWidget& window, WindowManagerStates states) {
  window.installEventFilter(new StatesOnShow(window, states));
}

}  // namespace platform_detail
