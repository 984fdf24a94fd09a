// Random input to the program's windows, as a player's keyboard, mouse and input method give it,
// for as many events as asked. The sheet runs modally, as the program runs it, and the events
// come from a timer that fires in whatever loop is running, so they keep coming inside the
// modal runs of the equipment window and the About box. Loads and saves go through the scripted
// file dialogs to a pool of files of every kind; the message boxes get random answers (the quit
// question mostly No; a Yes ends the sheet and a new one starts). Besides the sanitizers' checks
// it checks every load and save: what must fail fails and leaves the file as it was, what must
// succeed holds or shows the character, and no temporary file stays behind.
//
//   ui_monkey [--events N] [--seed S] [--trace]
//
// The seed is printed first; the same seed replays the same events. --trace prints each event.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cp932/literal.h"
#include "dice/roll_source.h"
#include "storage/character_probe.h"
#include "tests/robustness/monkey_files.h"
#include "tests/robustness/monkey_input.h"
#include "ui/platform/app.h"
#include "ui/platform/qt/testing_qt.h"
#include "ui/platform/testing.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/resources.h"
#include "ui/windows/character_sheet_dlg.h"

using namespace cp932::literals;
using monkey::IsBlocked;
using monkey::IsPopup;
using monkey::NameOf;
using monkey::Outcome;
using monkey::PoolEntry;
using monkey::ShownWindows;

namespace {

struct Options {
  long events = 10000;
  std::uint64_t seed = 0;
  bool trace = false;
};

// An empty result makes main print the usage. An option that lacks its value, such as a final
// --events, falls through to the last branch and is rejected like an unknown one.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  bool seeded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--events" && i + 1 < argc) {
      options.events = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--seed" && i + 1 < argc) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
      seeded = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else {
      return std::nullopt;
    }
  }
  if (options.events < 0) return std::nullopt;
  if (!seeded) {
    // Some implementations of random_device may repeat their values, so the clock is mixed in to
    // make runs without --seed differ.
    options.seed =
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  return options;
}

// Counters for the closing report; no check and no choice of an event depends on them.
struct Stats {
  long sheets = 0;
  long quitQuestions = 0;
  long quitYes = 0;
  long errorBoxes = 0;
  long fileDialogs = 0;
  long cancelledDialogs = 0;
  long savesOk = 0;
  long savesFailed = 0;
  long exportsOk = 0;  // files written by a window-menu item (an online room's piece)
  long exportsFailed = 0;
  long loadsOk = 0;
  long loadsFailed = 0;
  long loadsRefused = 0;
  long unscripted = 0;
  long skippedNoTarget = 0;
  long unchecked = 0;     // file dialogs of one event with several
  long nestedEvents = 0;  // events sent while a modal run other than the sheet's was up
  std::map<std::string, long> windowsShown;
  std::map<std::string, long> actions;
};

// Drives the program from inside its own event loops. Each tick queues an answer for the next file
// dialog and message box, notes the state of the file that dialog would get, sends one random
// event, and then checks the dialogs it brought up. The answers are queued twice, with the
// scripted platform and in the deques here, and the two must advance together or a result is
// checked against the wrong file.
class Monkey final : public QObject {
 public:
  // The dice get a generator of their own, so that rolls made by the program use up no draws of
  // the event stream. The XOR keeps the two from starting with the same seed.
  explicit Monkey(const Options& options)
      : options_(options),
        random_(options.seed),
        dice_(options.seed ^ 0x9E3779B97F4A7C15ull),
        pool_(random_) {
    platform_testing::EnableScriptedDialogs([this](const std::string& fault) {
      ++stats_.unscripted;
      if (options_.trace) std::fprintf(stderr, "#%ld unscripted: %s\n", done_, fault.c_str());
    });
    // The roll source is global and holds a pointer to this object, which is why the destructor
    // has to clear it.
    dice_seam::SetRollSource(&Monkey::Roll, this);
    qApp->installEventFilter(this);
  }
  ~Monkey() override { dice_seam::SetRollSource(nullptr, nullptr); }

  int Run();

 protected:
  // Watches every object of the application, counts the top-level windows as they are shown, and
  // returns false so that each event still reaches its target.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow()) ++stats_.windowsShown[NameOf(w)];
    }
    return false;
  }

 private:
  // Taken before an event is sent, so that a failed save can be shown to have left its file alone.
  // It stays unset when the next answer is a cancel or none is queued.
  struct Before {
    std::optional<monkey::FileState> nextFile;  // the state of the path the next dialog gets
  };

  // Static because the seam takes a plain function with a context pointer. Each die is drawn by
  // itself, so 2 dice of 6 sides give 2 to 12 with 7 the likeliest, and a count of 0 gives 0.
  static int Roll(void* context, int count, int sides) {
    auto* self = static_cast<Monkey*>(context);
    int sum = 0;
    for (int i = 0; i < count; ++i)
      sum += std::uniform_int_distribution<int>(1, sides)(self->dice_);
    return sum;
  }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  QPoint PointIn(const QSize& size) {
    // For a width of 0 the upper end would be -1; max keeps the range valid and yields 0.
    const int x = Between(0, std::max(0, size.width() - 1));  // x first, whatever the compiler
    return {x, Between(0, std::max(0, size.height() - 1))};
  }
  // An item with a `weight`, drawn in proportion to it.
  template <typename Item, std::size_t N>
  const Item& Weighted(const Item (&items)[N]) {
    // With weights 330 and 40 first, a pick of 335 is not below 330, becomes 5, and is below 40,
    // so the second item is chosen. The pick stays below the total, so the loop finds an item
    // whenever the weights are positive.
    int total = 0;
    for (const Item& item : items) total += item.weight;
    int pick = Between(0, total - 1);
    for (const Item& item : items) {
      if (pick < item.weight) return item;
      pick -= item.weight;
    }
    return items[0];
  }
  template <typename T>
  T* OneOf(const std::vector<T*>& items) {
    // An empty list gives null and uses no draw; callers count that as an event without a target.
    return items.empty()
               ? nullptr
               : items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
  }

  void Schedule() {
    // A timer of 0 ms fires in whichever loop runs next. Naming this object as context drops a
    // pending call if the object is destroyed.
    QTimer::singleShot(0, this, [this] { Tick(); });
  }
  void Tick();
  std::string Act();
  std::string Finish();
  void TopUpScripts();
  void CheckDialogs(const Before& before);
  // After a load: true when it was refused as no character file, which it must be exactly for
  // a readable file without a character key.
  bool CheckRefusedLoad(const PoolEntry& entry, bool refused);
  // `exported`: the extension of an export's save dialog; empty for the character file's.
  void CheckFileOperation(bool open, const PoolEntry& entry, const std::string* errorText,
                          const Before& before, const std::string& exported = {});
  void Finding(const std::string& what);

  // Null between two sheets, so every user has to test it.
  QWidget* SheetWindow() const {
    return sheet_ ? platform_testing::WindowWidget(*sheet_) : nullptr;
  }
  std::vector<QWidget*> Windows(bool unblockedOnly, bool popups) const;
  QWidget* Activate();
  QWindow* KeyWindow();
  QWidget* RandomControl(QWidget* window);

  std::string PressKey();
  std::string TypeAscii();
  std::string CommitText();
  std::string Preedit();
  std::string ClickControl() { return Click(false); }
  std::string DoubleClickControl() { return Click(true); }
  std::string Click(bool twice);
  std::string ClickAnywhere() { return ClickPoint(Qt::LeftButton); }
  std::string RightClick() { return ClickPoint(Qt::RightButton); }
  std::string ClickPoint(Qt::MouseButton button);
  std::string ActivateWindow() { return "activate " + NameOf(Activate()); }
  std::string Wheel();
  std::string SheetButton();
  std::string CloseBox();
  std::string ChangeFile();
  std::string ChangeClipboard();

  Options options_;
  // Has to stay declared before pool_, which keeps a reference to it and already draws from it in
  // its constructor.
  std::mt19937_64 random_;
  std::mt19937_64 dice_;
  monkey::FilePool pool_;
  CWinApp app_;
  CCharacterSheetDlg* sheet_ = nullptr;
  long done_ = 0;
  // The loop levels at which an event is being handled, outermost first. Tick pushes and pops them
  // to tell a nested modal run from a mere processing of the queue.
  std::vector<int> busyLevels_;
  // Set by Finish when it closes the sheet; Run reads it after the modal run to decide against
  // starting another sheet.
  bool finishing_ = false;
  bool stopped_ = false;
  // The pointers lead into the pool's entries, which do not move once the pool is built.
  std::deque<const PoolEntry*> fileAnswers_;  // mirrors the scripted answers; null is cancel
  std::deque<int> messageAnswers_;
  Stats stats_;
  std::vector<std::string> findings_;
  QElapsedTimer clock_;
  std::size_t mostWindows_ = 0;
};

int Monkey::Run() {
  std::printf("ui_monkey: seed %llu, %ld events, files in %s\n",
              static_cast<unsigned long long>(options_.seed), options_.events,
              pool_.Folder().c_str());
  std::fflush(stdout);
  clock_.start();
  // Only queues the first tick; it fires when the sheet's modal loop starts. From then on each
  // tick schedules its successor.
  Schedule();
  while (!stopped_) {
    // As the program's application object runs it.
    CCharacterSheetDlg sheet;
    app_.mainWindow = &sheet;
    sheet_ = &sheet;
    ++stats_.sheets;
    // Does not return until the sheet ends, so nearly all events of a round happen inside this
    // call.
    const int result = sheet.DoModal();
    // Cleared before events are processed below, so that a tick arriving there finds no sheet and
    // does not touch one whose run is over.
    sheet_ = nullptr;
    app_.mainWindow = nullptr;
    if (result != IDCANCEL) Finding("the sheet's run ended with " + std::to_string(result));
    QApplication::processEvents();
    for (QWidget* w : ShownWindows()) {
      Finding("a window is still shown after the sheet ended: " + NameOf(w));
      // Hidden after it is reported, so that it takes no input during the next sheet and is not
      // reported again.
      w->hide();
    }
    // A sheet that ended by a random Yes leaves finishing_ false, and the loop opens a new one.
    if (finishing_) stopped_ = true;
  }
  const double seconds = static_cast<double>(clock_.elapsed()) / 1000.0;

  std::printf(
      "ui_monkey: %ld events in %.1f s (seed %llu): %ld sheets, %ld events inside the "
      "modal runs of the equipment window and the About box\n",
      done_, seconds, static_cast<unsigned long long>(options_.seed), stats_.sheets,
      stats_.nestedEvents);
  std::printf(
      "  quit questions %ld (%ld Yes); file dialogs %ld (%ld cancelled); saves %ld ok, %ld "
      "failed; exports %ld ok, %ld failed; loads %ld ok, %ld failed, %ld refused as no character "
      "file; error messages %ld; unscripted dialogs %ld\n",
      stats_.quitQuestions, stats_.quitYes, stats_.fileDialogs, stats_.cancelledDialogs,
      stats_.savesOk, stats_.savesFailed, stats_.exportsOk, stats_.exportsFailed, stats_.loadsOk,
      stats_.loadsFailed, stats_.loadsRefused, stats_.errorBoxes, stats_.unscripted);
  std::printf("  windows shown:");
  for (const auto& [name, count] : stats_.windowsShown)
    std::printf(" %s %ld;", name.c_str(), count);
  std::printf("\n  events:");
  for (const auto& [name, count] : stats_.actions) std::printf(" %s %ld;", name.c_str(), count);
  std::printf(
      "\n  events without a window to take them: %ld; top-level widgets at most %zu; "
      "file operations not checked %ld\n",
      stats_.skippedNoTarget, mostWindows_, stats_.unchecked);
  if (!findings_.empty()) {
    std::printf("ui_monkey: %zu finding(s); replay with --seed %llu --events %ld\n",
                findings_.size(), static_cast<unsigned long long>(options_.seed), options_.events);
    // Has to be called before the pool is destroyed, as that would remove the files a finding
    // names.
    pool_.Keep();
    return 1;
  }
  std::printf("ui_monkey: no findings\n");
  return 0;
}

void Monkey::Tick() {
  if (stopped_) return;
  // Comes before the event is sent, because an event that opens a modal window does not return
  // until that window closes; without a waiting timer nothing would drive the inner loop.
  Schedule();  // the next event is due in whatever loop runs then, a nested modal one included
  // A tick that comes while an event is being handled at this loop's level (the key and mouse
  // helpers process the queue) waits: events follow one another, as a player's do.
  const int level = QThread::currentThread()->loopLevel();
  // loopLevel counts loops that were entered, and processEvents adds none. With 2 on the stack, a
  // tick at level 2 came from a helper's processing and returns, while one at level 3 runs in a
  // nested modal loop and goes ahead.
  if (!busyLevels_.empty() && busyLevels_.back() >= level) return;
  busyLevels_.push_back(level);
  mostWindows_ =
      std::max(mostWindows_, static_cast<std::size_t>(QApplication::topLevelWidgets().size()));
  // Once the events are used up no random answers are added, since Finish needs a Yes.
  if (done_ < options_.events) TopUpScripts();
  Before before;
  // A null entry stands for a cancelled dialog and has no path to look at.
  if (!fileAnswers_.empty() && fileAnswers_.front() != nullptr) {
    before.nextFile = monkey::StateOf(fileAnswers_.front()->path);
  }
  std::string what;
  // Kept aside because ticks in a nested modal run raise done_ before Act returns; the trace line
  // still has to carry this event's own number.
  const long number = done_ + 1;
  if (done_ < options_.events) {
    // Counted before the event is sent, so that nested ticks go on from the right number and the
    // limit holds for them too.
    ++done_;
    QWidget* modal = platform_testing::ModalRunWindow();
    if (modal != nullptr && modal != SheetWindow()) ++stats_.nestedEvents;
    what = Act();
  } else {
    what = Finish();
  }
  if (options_.trace) std::fprintf(stderr, "#%ld %s\n", number, what.c_str());
  // Runs after each event, so that a result is checked before a later event can change the
  // character or the file.
  CheckDialogs(before);
  // Ticks that finish the run do not raise done_, and without the second test they would repeat
  // the same progress line.
  if (done_ % 1000 == 0 && !what.starts_with("finish")) {
    std::printf("ui_monkey: %ld events, %ld sheets, %.1f s\n", done_, stats_.sheets,
                static_cast<double>(clock_.elapsed()) / 1000.0);
    std::fflush(stdout);
  }
  // Every path past the push has to reach this, or later ticks at this level would be turned away
  // for good.
  busyLevels_.pop_back();
}

void Monkey::TopUpScripts() {
  if (fileAnswers_.empty()) {
    // One file dialog in ten is cancelled; the others get a random entry, whatever the dialog is
    // for.
    const PoolEntry* entry = Chance(0.1) ? nullptr : &pool_.Pick();
    fileAnswers_.push_back(entry);
    // Mirrors the push above. An answer waits until a dialog uses it, which may be many events
    // later.
    platform_testing::ScriptFileDialog(entry ? std::optional<std::string>(entry->path)
                                             : std::nullopt);
  }
  if (messageAnswers_.empty()) {
    const int pick = Between(0, 99);
    // Picks 0 to 79 answer No, 80 to 94 Yes and 95 to 99 OK. The answer is drawn before it is
    // known what kind of box will come.
    const int answer = pick < 80 ? IDNO : pick < 95 ? IDYES : IDOK;
    messageAnswers_.push_back(answer);
    platform_testing::ScriptMessageBox(answer);
  }
}

std::string Monkey::Act() {
  struct Choice {
    int weight;
    const char* name;
    std::string (Monkey::*act)();
  };
  // The weights add up to 970, so a key press makes up about a third of the events (330 of 970).
  // Changing or moving a row changes what a given seed replays.
  static const Choice kChoices[] = {
      {330, "key", &Monkey::PressKey},
      {40, "typing", &Monkey::TypeAscii},
      {80, "input method", &Monkey::CommitText},
      {15, "preedit", &Monkey::Preedit},
      {200, "click", &Monkey::ClickControl},
      {15, "double click", &Monkey::DoubleClickControl},
      {60, "click anywhere", &Monkey::ClickAnywhere},
      {30, "right click", &Monkey::RightClick},
      {15, "wheel", &Monkey::Wheel},
      {85, "sheet button", &Monkey::SheetButton},
      {30, "close box", &Monkey::CloseBox},
      {50, "activate", &Monkey::ActivateWindow},
      {10, "file changed", &Monkey::ChangeFile},
      {10, "clipboard changed", &Monkey::ChangeClipboard},
  };
  const Choice& chosen = Weighted(kChoices);
  ++stats_.actions[chosen.name];
  // May return only after a whole modal run with many other events in it, if the event opened a
  // window.
  return (this->*chosen.act)();
}

// Takes one step per tick. Each nested run has to return to the loop below before the next outer
// window can be closed, so the steps are repeated by later ticks until the sheet ends.
std::string Monkey::Finish() {
  // Close what is open from the inside out, then quit the sheet with Yes.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    return "finish: close a popup";
  }
  QWidget* sheetWindow = SheetWindow();
  if (QWidget* modal = platform_testing::ModalRunWindow();
      modal != nullptr && modal != sheetWindow) {
    // Ends the run without going through the window's own buttons or questions.
    platform_testing::ForceEnd(modal);
    return "finish: end " + NameOf(modal);
  }
  if (sheetWindow == nullptr) return "finish: no sheet";
  finishing_ = true;
  // An answer left from the last random event is used first. If it is No, the sheet stays open,
  // CheckDialogs takes that answer off, and the next tick queues the Yes.
  if (messageAnswers_.empty()) {
    messageAnswers_.push_back(IDYES);
    platform_testing::ScriptMessageBox(IDYES);
  }
  sheetWindow->close();
  return "finish: close the sheet";
}

// Matches the dialogs shown since the last check with the answers they were given, and reads from
// the message boxes whether the operation went through.
void Monkey::CheckDialogs(const Before& before) {
  const std::vector<platform_testing::ShownFileDialog> files =
      platform_testing::TakeShownFileDialogs();
  const std::vector<platform_testing::ShownMessageBox> boxes =
      platform_testing::TakeShownMessageBoxes();
  struct Answered {
    bool open;
    const PoolEntry* entry;
    std::string exported;  // an export's extension
  };
  std::vector<Answered> answered;
  for (const platform_testing::ShownFileDialog& d : files) {
    ++stats_.fileDialogs;
    if (fileAnswers_.empty()) continue;  // unscripted: cancelled
    // The character file's dialogs have no default extension; an export's has its own.
    answered.push_back({d.open, fileAnswers_.front(), d.defaultExtension});
    // One answer per dialog, even for dialogs that are not checked later, so that the deque keeps
    // step with the scripted platform.
    fileAnswers_.pop_front();
  }
  // These point into `boxes`, which lives until the end of this function.
  const std::string* saveError = nullptr;
  const std::string* exportError = nullptr;
  const std::string* loadError = nullptr;
  bool refusedLoad = false;
  for (const platform_testing::ShownMessageBox& box : boxes) {
    // Used for the count when no answer was queued for the box.
    int answer = IDNO;
    if (!messageAnswers_.empty()) {
      answer = messageAnswers_.front();
      messageAnswers_.pop_front();
    }
    // A Yes/No box is taken to be the quit question; all others are counted as messages.
    if ((box.type & MB_TYPEMASK) == MB_YESNO) {
      ++stats_.quitQuestions;
      if (answer == IDYES) ++stats_.quitYes;
    } else {
      ++stats_.errorBoxes;
      // Failure is recognised by these fixed parts of the messages. If the program's wording
      // changes, they have to change too, or a reported failure would count as a success.
      if (box.text.find("に保存できませんでした"_sj) != std::string::npos) saveError = &box.text;
      if (box.text.find("に書き出せませんでした"_sj) != std::string::npos) exportError = &box.text;
      if (box.text.find("を読み込めませんでした"_sj) != std::string::npos) loadError = &box.text;
      if (box.text.find("はキャラクタファイルではありません"_sj) != std::string::npos) {
        refusedLoad = true;
      }
    }
  }
  // One event can span several dialogs, for instance through a nested run.
  if (answered.size() > 1) {
    // Not told apart: which message belonged to which dialog.
    stats_.unchecked += static_cast<long>(answered.size());
    return;
  }
  if (answered.size() == 1) {
    const auto& [open, entry, exported] = answered.front();
    if (entry == nullptr) {
      ++stats_.cancelledDialogs;
    } else if (open && !CheckRefusedLoad(*entry, refusedLoad)) {
      // Reached only when the load was not refused; a refused one has been judged in full by
      // CheckRefusedLoad.
      CheckFileOperation(open, *entry, loadError, before);
    } else if (!open) {
      CheckFileOperation(open, *entry, exported.empty() ? saveError : exportError, before,
                         exported);
    }
  }
}

bool Monkey::CheckRefusedLoad(const PoolEntry& entry, bool refused) {
  // A readable file without any of the character file's keys is refused, and only such a file.
  const std::optional<bool> holds = storage::FileHoldsCharacterKeys(entry.path);
  // An unset result means the file could not be examined, so it counts as neither kind, and a load
  // of it is left to the entry's expected outcome.
  const bool noCharacter = holds.has_value() && !*holds;
  const std::string what = "load of " + entry.kind + " (" + entry.path + ")";
  // The two tests check the rule in both directions: a mangled file that still has one key must
  // not be refused, and random bytes without any must be.
  if (refused && !noCharacter) Finding(what + " was refused as no character file");
  if (!refused && noCharacter) Finding(what + " went through without a character key");
  if (refused) ++stats_.loadsRefused;
  return refused;
}

void Monkey::CheckFileOperation(bool open, const PoolEntry& entry, const std::string* errorText,
                                const Before& before, const std::string& exported) {
  // A message box is the only sign of failure, so an operation that fails silently counts as done
  // and is then caught by the checks of its content.
  const bool failed = errorText != nullptr;
  const std::string what = std::string(open               ? "load of "
                                       : exported.empty() ? "save to "
                                                          : "export to ") +
                           entry.kind + " (" + entry.path + ")";
  // kEither matches neither of the two tests below, so both results pass.
  const Outcome expected = open ? entry.load : exported.empty() ? entry.save : entry.exported;
  if (failed && expected == Outcome::kSucceeds) Finding(what + " failed: " + *errorText);
  if (!failed && expected == Outcome::kFails) Finding(what + " was reported as done");
  if (open) {
    ++(failed ? stats_.loadsFailed : stats_.loadsOk);
    // The sheet may have ended within the same event, and then there is no character to compare.
    if (!failed && sheet_ != nullptr) {
      if (auto fault = monkey::CheckLoaded(entry.path, sheet_->character))
        Finding(what + ": " + *fault);
    }
    // The search for temporary files is for saves and exports; a load skips it.
    return;
  }
  if (exported.empty()) {
    ++(failed ? stats_.savesFailed : stats_.savesOk);
  } else {
    ++(failed ? stats_.exportsFailed : stats_.exportsOk);
  }
  if (failed) {
    // Compares with the state taken before the event, so a file that was rewritten with the same
    // bytes still shows by its inode or times.
    if (before.nextFile && !monkey::SameState(*before.nextFile, monkey::StateOf(entry.path))) {
      Finding(what + " failed and changed the file");
    }
  } else if (!exported.empty()) {
    if (auto fault = monkey::CheckExported(entry.path, exported)) Finding(what + ": " + *fault);
    // Has to follow the check, which reads the exported file that this may overwrite.
    pool_.RemakeAfterExport(entry);
  } else if (sheet_ != nullptr) {
    if (auto fault = monkey::CheckSaved(entry.path, sheet_->character))
      Finding(what + ": " + *fault);
  }
  // Runs after success and failure alike, in all the pool's folders and not just that of the saved
  // file.
  for (const std::string& stale : pool_.StaleTemporaries()) {
    Finding(what + " left " + stale);
    // Removed so that the next save is not blamed for it as well.
    std::remove(stale.c_str());
  }
}

// Written to stderr at once, so that it is not lost if the program crashes later; the list gives
// the final count and the exit code.
void Monkey::Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING at event %ld (seed %llu): %s\n", done_,
               static_cast<unsigned long long>(options_.seed), what.c_str());
  findings_.push_back(what);
}

// Keeps the fixed order of ShownWindows, on which a random pick depends when a seed is replayed.
std::vector<QWidget*> Monkey::Windows(bool unblockedOnly, bool popups) const {
  std::vector<QWidget*> windows;
  for (QWidget* w : ShownWindows()) {
    if (!popups && IsPopup(w)) continue;
    if (unblockedOnly && IsBlocked(w)) continue;
    windows.push_back(w);
  }
  return windows;
}

// Brings a window to the front as a click on its frame would: one that no modal window blocks.
QWidget* Monkey::Activate() {
  QPointer<QWidget> w = OneOf(Windows(true, false));
  if (w.isNull()) return nullptr;
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QApplication::processEvents();  // may run a posted message that destroys the window
  // Null if the processing above destroyed the window, since the guarded pointer clears itself.
  return w;
}

// The window that the keyboard types into; when none has the focus (as when a window closed),
// the player first clicks one.
QWindow* Monkey::KeyWindow() {
  QWindow* focus = QGuiApplication::focusWindow();
  if (focus != nullptr && focus->isVisible()) return focus;
  QWidget* w = Activate();
  return w ? w->windowHandle() : nullptr;
}

QWidget* Monkey::RandomControl(QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // findChildren also goes into dialogs that are children of this window; the second test leaves
    // out the controls that belong to those.
    if (child->isVisible() && child->window() == window) controls.push_back(child);
  }
  return OneOf(controls);
}

std::string Monkey::PressKey() {
  QWindow* window = KeyWindow();
  if (window == nullptr) {
    ++stats_.skippedNoTarget;
    return "key: no window";
  }
  // A null `text` marks a row whose character is drawn at random; `key` is then no Qt code but 0
  // for a digit and another value for a letter.
  struct Key {
    int weight;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* name;
  };
  static const Key kKeys[] = {
      {100, 0, Qt::NoModifier, nullptr, "digit"},
      {40, 1, Qt::NoModifier, nullptr, "letter"},
      {15, Qt::Key_Minus, Qt::NoModifier, "-", "-"},
      {15, Qt::Key_Plus, Qt::NoModifier, "+", "+"},
      {40, Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
      {20, Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
      {30, Qt::Key_Return, Qt::NoModifier, "\r", "Enter"},
      {8, Qt::Key_Enter, Qt::KeypadModifier, "\r", "keypad Enter"},
      {12, Qt::Key_Escape, Qt::NoModifier, "\x1b", "Esc"},
      {20, Qt::Key_Space, Qt::NoModifier, " ", "Space"},
      {8, Qt::Key_Up, Qt::NoModifier, "", "Up"},
      {8, Qt::Key_Down, Qt::NoModifier, "", "Down"},
      {8, Qt::Key_Left, Qt::NoModifier, "", "Left"},
      {8, Qt::Key_Right, Qt::NoModifier, "", "Right"},
      {20, Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace"},
      {6, Qt::Key_Delete, Qt::NoModifier, "", "Delete"},
      {3, Qt::Key_Home, Qt::NoModifier, "", "Home"},
      {3, Qt::Key_End, Qt::NoModifier, "", "End"},
      {2, Qt::Key_PageDown, Qt::NoModifier, "", "PageDown"},
      {2, Qt::Key_F4, Qt::NoModifier, "", "F4"},
      {3, Qt::Key_Down, Qt::AltModifier, "", "Alt+Down"},
      {3, Qt::Key_Space, Qt::AltModifier, "", "Alt+Space"},
      {3, Qt::Key_A, Qt::ControlModifier, "", "Ctrl+A"},
      {2, Qt::Key_C, Qt::ControlModifier, "", "Ctrl+C"},
      {4, Qt::Key_V, Qt::ControlModifier, "", "Ctrl+V"},
      {2, Qt::Key_X, Qt::ControlModifier, "", "Ctrl+X"},
      {3, Qt::Key_Z, Qt::ControlModifier, "", "Ctrl+Z"},
      {2, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "", "Ctrl+Shift+Z"},
      {3, Qt::Key_Left, Qt::ShiftModifier, "", "Shift+Left"},
      {2, Qt::Key_Return, Qt::ShiftModifier, "\r", "Shift+Enter"},
      {2, Qt::Key_Return, Qt::ControlModifier, "\r", "Ctrl+Enter"},
      {3, 2, Qt::AltModifier, nullptr, "Alt+letter"},
  };
  const Key* key = &Weighted(kKeys);
  int code = key->key;
  QString text = key->text ? QString::fromLatin1(key->text) : QString();
  std::string name = key->name;
  // Only the rows for digits, letters and Alt with a letter get here, so the other rows use no
  // further draws.
  if (key->text == nullptr) {
    // A digit, a letter (either case), or Alt with a letter (a mnemonic).
    const char c = code == 0 ? static_cast<char>('0' + Between(0, 9))
                             : static_cast<char>((Chance(0.3) ? 'A' : 'a') + Between(0, 25));
    // A Qt key code does not depend on case: for 'c', toupper gives 'C', 'C' - 'A' is 2, and Key_A
    // + 2 is Key_C. The case is carried by the text alone.
    code = c >= '0' && c <= '9' ? Qt::Key_0 + (c - '0') : Qt::Key_A + (std::toupper(c) - 'A');
    // With Alt held the key carries no text, so that it can act as a mnemonic and is not typed.
    if (key->modifiers == Qt::NoModifier) text = QString(QLatin1Char(c));
    name += std::string(" ") + c;
  }
  // Read before the key is sent, as the key may close the window.
  const std::string target = NameOf(monkey::WidgetOf(window));
  monkey::KeyClick(window, code, key->modifiers, text);
  return "key " + name + " to " + target;
}

std::string Monkey::TypeAscii() {
  QWindow* window = KeyWindow();
  if (window == nullptr) {
    ++stats_.skippedNoTarget;
    return "typing: no window";
  }
  static constexpr std::string_view kCharacters = "0123456789-+ abcxyzABC=;[]\"'";
  std::string typed;
  QPointer<QWindow> target(window);
  const int count = Between(1, 12);
  // Stops when a character closes the window, so `typed` lists exactly the characters that were
  // sent.
  for (int i = 0; i < count && !target.isNull(); ++i) {
    const char c =
        kCharacters[static_cast<std::size_t>(Between(0, static_cast<int>(kCharacters.size()) - 1))];
    typed += c;
    monkey::KeyClick(target, QTest::asciiToKey(c), Qt::NoModifier, QString(QLatin1Char(c)));
  }
  return "typing \"" + typed + "\"";
}

std::string Monkey::CommitText() {
  QWidget* focus = QApplication::focusWidget();
  // An input method serves only widgets that ask for it, so others are skipped and counted.
  if (focus == nullptr || !focus->testAttribute(Qt::WA_InputMethodEnabled)) {
    ++stats_.skippedNoTarget;
    return "input method: nothing takes it";
  }
  const QString text = monkey::ImeText(random_);
  QInputMethodEvent event;
  if (Chance(0.1)) {
    // A commit that replaces text around the cursor, as a reconverting input method sends.
    const int from = Between(-3, 3);
    // `from` is an offset from the cursor, so -2 with a length of 3 replaces two characters before
    // it and one after. It is drawn in a statement of its own because the order in which arguments
    // are evaluated is not fixed.
    event.setCommitString(text, from, Between(0, 3));
  } else {
    event.setCommitString(text);
  }
  QApplication::sendEvent(focus, &event);
  QApplication::processEvents();
  // The size counts UTF-16 units, so an emoji counts as two. The trace shows just the first 12
  // units of what may be a very long text.
  return "input method commits " + std::to_string(text.size()) + " characters \"" +
         text.left(12).toStdString() + "\"";
}

std::string Monkey::Preedit() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || !focus->testAttribute(Qt::WA_InputMethodEnabled)) {
    ++stats_.skippedNoTarget;
    return "preedit: nothing takes it";
  }
  // One in five is empty, which clears an unfinished composition; the others are cut to 40 units.
  const QString text = Chance(0.2) ? QString() : monkey::ImeText(random_).left(40);
  QList<QInputMethodEvent::Attribute> attributes;
  // Puts the cursor behind the composed text. The length of 1 makes it visible, as Qt hides a
  // cursor of length 0.
  attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                             static_cast<int>(text.size()), 1);
  QInputMethodEvent event(text, attributes);
  QApplication::sendEvent(focus, &event);
  QApplication::processEvents();
  return "preedit \"" + text.toStdString() + "\"";
}

std::string Monkey::Click(bool twice) {
  // Blocked windows and popups are included: a player can click a blocked window too, and it is
  // for Qt to ignore the click.
  QWidget* window = OneOf(Windows(false, true));
  if (window == nullptr) {
    ++stats_.skippedNoTarget;
    return "click: no window";
  }
  QWidget* control = RandomControl(window);
  QPoint at;
  std::string on = NameOf(window);
  if (control != nullptr) {
    const QRect r = control->rect();
    // The event goes to the window, so the point is converted to its coordinates. Half of the
    // clicks hit the centre and half land anywhere in the control, its edges included.
    at = control->mapTo(window, Chance(0.5) ? r.center() : PointIn(r.size()));
    on += " / " + control->objectName().toStdString() + " " + control->metaObject()->className();
  } else {
    at = PointIn(window->size());
  }
  const Qt::KeyboardModifiers modifiers = Chance(0.05) ? Qt::ShiftModifier : Qt::NoModifier;
  if (twice) {
    // Sent to the native window and not to the control, so Qt itself finds the widget under the
    // point and applies popup and modal rules.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, modifiers, at);
  } else {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, at);
  }
  return std::string(twice ? "double click on " : "click on ") + on;
}

std::string Monkey::ClickPoint(Qt::MouseButton button) {
  QWidget* window = OneOf(Windows(false, true));
  if (window == nullptr) {
    ++stats_.skippedNoTarget;
    return "click: no window";
  }
  const QPoint at = PointIn(window->size());
  // Built before the click, which may destroy the window.
  const std::string what = std::string(button == Qt::RightButton ? "right click" : "click") +
                           " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " of " +
                           NameOf(window);
  QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, at);
  return what;
}

std::string Monkey::Wheel() {
  QWidget* window = OneOf(Windows(true, false));
  // A window without visible controls ends up here as null too, and is counted like a missing
  // window.
  QWidget* control = window ? RandomControl(window) : nullptr;
  if (control == nullptr) {
    ++stats_.skippedNoTarget;
    return "wheel: nothing under it";
  }
  // The angle is in eighths of a degree, so 120 is the 15 degrees of one usual wheel notch, up or
  // down.
  const QPointF at = control->rect().center();
  QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, Chance(0.5) ? 120 : -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  const std::string what =
      "wheel over " + control->objectName().toStdString() + " of " + NameOf(window);
  // Sent straight to the control, past Qt's own test for modal windows; that is why only unblocked
  // windows are drawn above.
  QApplication::sendEvent(control, &event);
  QApplication::processEvents();
  return what;
}

// The sheet's buttons that open the child windows, load and save, clicked with the mouse.
std::string Monkey::SheetButton() {
  QWidget* window = SheetWindow();
  if (window == nullptr) {
    ++stats_.skippedNoTarget;
    return "sheet button: no sheet";
  }
  struct Button {
    int weight;
    int id;
    const char* name;
  };
  // The weights add up to 100, so each is a percentage of the sheet button events.
  static const Button kButtons[] = {{25, sheet_controls::kEquipment, "equipment"},
                                    {20, sheet_controls::kRoll, "roll"},
                                    {20, sheet_controls::kCombat, "combat"},
                                    {17, sheet_controls::kLoad, "load"},
                                    {18, sheet_controls::kSave, "save"}};
  const Button& chosen = Weighted(kButtons);
  // sheet_ is not null here, because SheetWindow returned a window.
  QWidget* button = platform_testing::ControlWidget(*sheet_, chosen.id);
  if (button == nullptr) return "sheet button: none";
  // The click is sent even when another modal window blocks the sheet, and then it should have no
  // effect.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    button->mapTo(window, button->rect().center()));
  return std::string("sheet button ") + chosen.name;
}

// The window manager's close: the close box or Alt+F4, which a window that a modal window
// blocks does not get.
std::string Monkey::CloseBox() {
  // Popups can be drawn here as well, which closes an open list or menu.
  QWidget* window = OneOf(Windows(true, true));
  if (window == nullptr) {
    ++stats_.skippedNoTarget;
    return "close: no window";
  }
  // Read first, since closing may destroy the window.
  const std::string name = NameOf(window);
  window->close();
  QApplication::processEvents();
  return "close box of " + name;
}

// Another program copies a text, which Ctrl+V and the edits' context menus then paste.
std::string Monkey::ChangeClipboard() {
  const QString text = monkey::ImeText(random_);
  // The text stays there for later events, so a paste may come much later or find that another
  // change has replaced it.
  QGuiApplication::clipboard()->setText(text);
  return "the clipboard holds " + std::to_string(text.size()) + " characters";
}

std::string Monkey::ChangeFile() {
  // Can change the file whose name already waits as the next dialog's answer. That is harmless for
  // the checks, as Tick notes the file's state anew before each event.
  pool_.Mutate();
  return "a file of the pool changed";
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: ui_monkey [--events N] [--seed S] [--trace]\n");
    return 2;
  }
  // Has to be set before QApplication is constructed, which chooses the platform then. A value
  // from the environment is kept, so a run can be watched on a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt gets only the program name, so it does not see this tool's own options. QApplication keeps
  // a reference to the count, so both variables have to outlive it.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  // Resources and platform are set up before the first sheet is constructed in Run.
  AfxSetResources(&ProgramResources());
  platform_testing::SetUpApplication();
  // Popups that open and close without animation, so that a seed replays its events (an
  // animation runs on the clock).
  QApplication::setEffectEnabled(Qt::UI_General, false);
  // Declared after the application, so it is destroyed first, while the application it put its
  // event filter on still exists.
  Monkey monkey(*options);
  return monkey.Run();
}
