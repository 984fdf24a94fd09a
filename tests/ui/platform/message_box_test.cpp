// The message box on screen: its buttons' Japanese texts whether Qt's own translations are
// installed or not, and what the keys and the close box answer.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/ui/platform/platform_test.h"
#include "ui/platform/app.h"
#include "ui/platform/testing.h"

namespace form {
namespace {

using ui_test::Activate;
using ui_test::ModalWindow;
using ui_test::PressKey;
using ui_test::Q;
using ui_test::WhenModalRuns;

// Qt's own Japanese texts, as qt6-translations-l10n installs them, or none, for one test: what
// the test program installed at its start is set aside meanwhile.
class QtTranslations {
 public:
  explicit QtTranslations(bool japanese) {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      if (QCoreApplication::removeTranslator(translator)) setAside_.push_back(translator);
    }
    if (japanese && japanese_.load(QStringLiteral("qtbase_ja"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&japanese_);
    }
  }
  ~QtTranslations() {
    QCoreApplication::removeTranslator(&japanese_);
    for (QTranslator* translator : setAside_) QCoreApplication::installTranslator(translator);
  }
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // What Qt's own Yes button would say.
  static QString QtYes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

 private:
  QTranslator japanese_;
  std::vector<QTranslator*> setAside_;
};

// The box's buttons from left to right.
std::vector<QAbstractButton*> ButtonsOf(QMessageBox& box) {
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* button : box.buttons()) buttons.push_back(button);
  std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
    return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
  });
  return buttons;
}

// Shows a message box of the style, runs `driver` on it and returns the box's answer.
int ShowAndDrive(unsigned style, const std::function<void(QMessageBox&)>& driver) {
  WhenModalRuns([&] {
    auto* box = qobject_cast<QMessageBox*>(ModalWindow());
    ASSERT_NE(box, nullptr);
    // A box left up would hang the test: end it.
    const auto end = qScopeGuard([box] {
      if (box->isVisible()) {
        ADD_FAILURE() << "the message box is still up";
        box->reject();
      }
    });
    Activate(box);
    driver(*box);
  });
  platform_testing::ShowNextMessageBox();
  return AfxMessageBox("Sure?", style);
}

struct Style {
  const char* name;
  unsigned style;
  std::vector<const char*> texts;  // the buttons', left to right; the first is the default
};
const Style kStyles[] = {
    {"MB_OK", MB_OK, {"OK"}},
    {"MB_OKCANCEL", MB_OKCANCEL, {"OK", "キャンセル"}},
    {"MB_YESNO", MB_YESNO, {"はい(&Y)", "いいえ(&N)"}},
    {"MB_YESNOCANCEL", MB_YESNOCANCEL, {"はい(&Y)", "いいえ(&N)", "キャンセル"}},
};

class MessageBoxTest : public FormTest, public testing::WithParamInterface<bool> {};

TEST_P(MessageBoxTest, TheButtonsSayWhatWindowsSaysInJapanese) {
  const QtTranslations translations(GetParam());
  if (GetParam() && QtTranslations::QtYes() == "&Yes") {
    GTEST_SKIP() << "Qt's Japanese texts (qt6-translations-l10n) are not installed";
  }
  if (!GetParam()) {
    ASSERT_EQ(QtTranslations::QtYes(), "&Yes");
  }
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    ShowAndDrive(style.style, [&](QMessageBox& box) {
      const std::vector<QAbstractButton*> buttons = ButtonsOf(box);
      ASSERT_EQ(buttons.size(), style.texts.size());
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->text().toStdString(), style.texts[i]) << "button " << i;
      }
      EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), buttons.front());
      EXPECT_EQ(QApplication::focusWidget(), buttons.front());
      buttons.front()->click();
    });
  }
}

// A key, or the close box, on a box of a style, and the answer it gives: a button's key or
// mnemonic clicks it, Enter the default button, Esc and the close box dismiss (a question as No).
struct Answer {
  const char* name;
  unsigned style;
  std::function<void(QMessageBox&)> give;
  int answer;
};

const Answer kAnswers[] = {
    {"Enter on OK", MB_OK, [](QMessageBox&) { PressKey(Qt::Key_Return); }, IDOK},
    {"Esc on OK", MB_OK, [](QMessageBox&) { PressKey(Qt::Key_Escape); }, IDOK},
    {"close box on OK", MB_OK, [](QMessageBox& box) { box.close(); }, IDOK},
    {"Enter on OK/Cancel", MB_OKCANCEL, [](QMessageBox&) { PressKey(Qt::Key_Return); }, IDOK},
    {"Esc on OK/Cancel", MB_OKCANCEL, [](QMessageBox&) { PressKey(Qt::Key_Escape); }, IDCANCEL},
    {"close box on OK/Cancel", MB_OKCANCEL, [](QMessageBox& box) { box.close(); }, IDCANCEL},
    {"Alt+Y on Yes/No", MB_YESNO, [](QMessageBox&) { PressKey(Qt::Key_Y, Qt::AltModifier); },
     IDYES},
    {"Y on Yes/No", MB_YESNO, [](QMessageBox&) { PressKey(Qt::Key_Y); }, IDYES},
    {"Alt+N on Yes/No", MB_YESNO, [](QMessageBox&) { PressKey(Qt::Key_N, Qt::AltModifier); }, IDNO},
    {"N on Yes/No", MB_YESNO, [](QMessageBox&) { PressKey(Qt::Key_N); }, IDNO},
    {"Enter on Yes/No", MB_YESNO, [](QMessageBox&) { PressKey(Qt::Key_Return); }, IDYES},
    {"Tab, Enter on Yes/No", MB_YESNO,
     [](QMessageBox&) {
       PressKey(Qt::Key_Tab);
       PressKey(Qt::Key_Return);
     },
     IDNO},
    {"Esc on Yes/No", MB_YESNO, [](QMessageBox&) { PressKey(Qt::Key_Escape); }, IDNO},
    {"close box on Yes/No", MB_YESNO, [](QMessageBox& box) { box.close(); }, IDNO},
    {"Alt+Y on Yes/No/Cancel", MB_YESNOCANCEL,
     [](QMessageBox&) { PressKey(Qt::Key_Y, Qt::AltModifier); }, IDYES},
    {"Alt+N on Yes/No/Cancel", MB_YESNOCANCEL,
     [](QMessageBox&) { PressKey(Qt::Key_N, Qt::AltModifier); }, IDNO},
    {"Enter on Yes/No/Cancel", MB_YESNOCANCEL, [](QMessageBox&) { PressKey(Qt::Key_Return); },
     IDYES},
    {"Esc on Yes/No/Cancel", MB_YESNOCANCEL, [](QMessageBox&) { PressKey(Qt::Key_Escape); },
     IDCANCEL},
    {"close box on Yes/No/Cancel", MB_YESNOCANCEL, [](QMessageBox& box) { box.close(); }, IDCANCEL},
};

TEST_P(MessageBoxTest, KeysAndTheCloseBoxAnswer) {
  const QtTranslations translations(GetParam());
  for (const Answer& answer : kAnswers) {
    SCOPED_TRACE(answer.name);
    const int given = ShowAndDrive(answer.style, [&](QMessageBox& box) {
      answer.give(box);
      // A button's mnemonic clicks it after a short press, as the mouse would.
      EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, 2000));
    });
    EXPECT_EQ(given, answer.answer);
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutQtsJapanese, MessageBoxTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? "QtTranslated" : "NoQtTranslations";
                         });

}  // namespace
}  // namespace form
