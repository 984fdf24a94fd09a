// The block on a modal run's owner, on plain widgets: the owner and its children take no input
// (the wheel and the close box included) while it stands, other windows do, and activating or
// clicking the owner brings the modal window forward, restored if it was minimised.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>

#include "tests/ui/window_driver.h"
#include "ui/platform/qt/owner_block.h"

using namespace ui_test;

namespace {

// Counts the input that reaches it.
class Recorder : public QWidget {
 public:
  using QWidget::QWidget;
  int inputs = 0;

 protected:
  // Counts an event on arrival, before QWidget decides whether to accept it. An event stopped by a
  // filter does not get here, so a count of 0 shows that the block held it back.
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::Wheel:
      case QEvent::MouseButtonPress:
      case QEvent::KeyPress:
      case QEvent::Close:
        ++inputs;
        break;
      default:
        break;
    }
    return QWidget::event(e);
  }
};

using OwnerBlockTest = UiTest;

// Builds the event on the stack, which works because sendEvent delivers it before returning; the
// counters can be read straight afterwards.
void SendInput(QWidget* to, QEvent::Type type) {
  const QPointF at(2, 2);
  switch (type) {
    case QEvent::Wheel: {
      QWheelEvent wheel(at, to->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(to, &wheel);
      break;
    }
    case QEvent::MouseButtonPress: {
      QMouseEvent press(type, at, to->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(to, &press);
      break;
    }
    case QEvent::KeyPress: {
      QKeyEvent key(type, Qt::Key_A, Qt::NoModifier, "a");
      QApplication::sendEvent(to, &key);
      break;
    }
    // Any type without a case of its own is sent as a close event, so a new type in the test's
    // list needs a case here.
    default: {
      QCloseEvent close;
      QApplication::sendEvent(to, &close);
      break;
    }
  }
}

TEST_F(OwnerBlockTest, TheOwnerAndItsChildrenTakeNoInputWhileItStands) {
  Recorder owner;
  // Created before the owner is shown, so it appears along with it, and deleted by the owner as
  // its parent.
  auto* child = new Recorder(&owner);
  Recorder other;
  Recorder modal;
  owner.show();
  other.show();
  modal.show();
  for (const QEvent::Type type :
       {QEvent::Wheel, QEvent::MouseButtonPress, QEvent::KeyPress, QEvent::Close}) {
    SCOPED_TRACE(type);
    owner.inputs = child->inputs = other.inputs = 0;
    {
      // The inner braces set the block's lifetime: it stands for the three sends and is lifted by
      // its destructor at the closing brace.
      const platform_detail::OwnerBlock block(&owner, &modal);
      SendInput(child, type);
      SendInput(&owner, type);
      SendInput(&other, type);
      EXPECT_EQ(child->inputs, 0);
      EXPECT_EQ(owner.inputs, 0);
      EXPECT_EQ(other.inputs, 1);
      EXPECT_TRUE(owner.isVisible());
    }
    other.show();
    SendInput(child, type);  // the block gone, input arrives again
    // Only the child's count is checked, since QWidget ignores presses, keys and wheel turns by
    // default and Qt may then pass them on to the owner.
    EXPECT_EQ(child->inputs, 1);
  }
}

// Activating the owner, or a click on it, brings the modal window forward, restored if it was
// minimised alone (as some window managers let a player do).
TEST_F(OwnerBlockTest, ActivatingOrClickingTheOwnerBringsTheModalWindowForward) {
  for (const bool minimised : {false, true}) {
    for (const bool click : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << (minimised ? "minimised, " : "") << (click ? "a click" : "activated"));
      QWidget owner;
      QWidget modal;
      owner.show();
      modal.show();
      const platform_detail::OwnerBlock block(&owner, &modal);
      Activate(&modal);
      if (minimised) {
        modal.showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return modal.isMinimized(); }));
      }
      owner.activateWindow();
      QApplication::setActiveWindow(&owner);
      if (click) SendInput(&owner, QEvent::MouseButtonPress);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !modal.isMinimized(); }));
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &modal; }));
    }
  }
}

}  // namespace
