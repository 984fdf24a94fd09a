// How a save reaches the disk: the order of its system calls, what each failure of them leaves,
// and the temporary files of earlier saves that were killed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "rules/character.h"
#include "storage/system_calls.h"
#include "tests/storage/recording_calls.h"
#include "tests/storage/storage_test_support.h"

using namespace storage_test;
using storage_testing::RecordingCalls;

namespace {

using Durability = StorageTest;

constexpr std::string_view kOldBytes = "[General]\r\nold=1\r\n";

// Every call failing in turn: what Save reports, what the file holds, that nothing is left.
TEST_F(Durability, EachFailingCallIsReportedAndLeavesOneWholeFile) {
  const std::vector<std::string> whole = {"create temp", "lock temp",   "chmod temp", "write temp",
                                          "sync temp",   "rename temp", "close temp", "open folder",
                                          "sync folder", "close folder"};
  struct Case {
    const char* failing;
    bool saved;  // Save returns 0 and the file holds the new character
    std::vector<std::string> calls;
  };
  const std::vector<std::string> undone = {"unlink temp", "close temp"};
  const auto upTo = [&](std::size_t count, bool undo) {
    std::vector<std::string> calls(whole.begin(), whole.begin() + static_cast<long>(count));
    if (undo) calls.insert(calls.end(), undone.begin(), undone.end());
    return calls;
  };
  const Case cases[] = {
      {"", true, whole},
      {"create temp", false, upTo(1, false)},
      {"lock temp", true, whole},  // a file system without locks still saves
      {"chmod temp", false, upTo(3, true)},
      {"write temp", false, upTo(4, true)},
      {"sync temp", false, upTo(5, true)},
      {"rename temp", false, upTo(6, true)},
      // After the rename the file holds the new character: the save has happened.
      {"close temp", true, whole},
      {"open folder", true, upTo(8, false)},
      {"sync folder", true, whole},
  };
  CCharacter c;
  MakeExampleCharacter(c);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.failing);
    const std::string path = PathOf("c.ini");
    WriteBytes(path, kOldBytes);
    RecordingCalls calls;
    calls.failing = k.failing;
    std::error_code error;
    int result = 0;
    {
      const storage::ScopedSystemCalls scope(calls);
      result = c.Save(path, &error);
    }
    EXPECT_EQ(calls.calls, k.calls);
    if (k.saved) {
      EXPECT_EQ(result, 0);
      EXPECT_FALSE(error) << error.message();
      CCharacter loaded;
      ASSERT_EQ(loaded.Load(path), 0);
      ExpectLoadedExample(loaded);
    } else {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(error, std::error_code(EIO, std::system_category()));
      EXPECT_EQ(ReadBytes(path), kOldBytes);
    }
    EXPECT_EQ(Listing(folder()), std::vector<std::string>{"c.ini"});
    if (std::string(k.failing).empty()) {
      EXPECT_TRUE(calls.lockedWhileWritten);
    }
  }
}

// Another save's clean-up may take a temporary file for stale between its creation and its lock:
// holding the lock, or with the name already gone. The save then writes a new one.
TEST_F(Durability, ATemporaryFileLostToAnotherSavesCleanUpIsReplaced) {
  const std::vector<std::string> retried = {
      "create temp", "lock temp",   "close temp",  "create temp", "lock temp",
      "chmod temp",  "write temp",  "sync temp",   "rename temp", "close temp",
      "open folder", "sync folder", "close folder"};
  CCharacter c;
  MakeExampleCharacter(c);
  for (const bool heldByOther : {true, false}) {
    SCOPED_TRACE(heldByOther ? "locked by the other save" : "removed by the other save");
    WriteBytes(PathOf("c.ini"), kOldBytes);
    RecordingCalls calls;
    if (heldByOther) {
      calls.failing = "lock temp";
      calls.error = EWOULDBLOCK;
      calls.failures = 1;
    } else {
      calls.unlinkBeforeLock = true;
    }
    {
      const storage::ScopedSystemCalls scope(calls);
      ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
    }
    EXPECT_EQ(calls.calls, retried);
    EXPECT_TRUE(calls.lockedWhileWritten);
    CCharacter loaded;
    ASSERT_EQ(loaded.Load(PathOf("c.ini")), 0);
    ExpectLoadedExample(loaded);
    EXPECT_EQ(Listing(folder()), std::vector<std::string>{"c.ini"});
  }
}

// A write may take fewer bytes than asked, or be interrupted by a signal; the save goes on.
TEST_F(Durability, ShortAndInterruptedWritesStillWriteTheWholeFile) {
  CCharacter c;
  MakeExampleCharacter(c);
  ASSERT_EQ(c.Save(PathOf("reference.ini")), 0);
  RecordingCalls calls;
  calls.writeLimit = 100;
  calls.interruptions = 2;
  {
    const storage::ScopedSystemCalls scope(calls);
    ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
  }
  EXPECT_EQ(ReadBytes(PathOf("c.ini")), ReadBytes(PathOf("reference.ini")));
  EXPECT_GT(std::count(calls.calls.begin(), calls.calls.end(), "write temp"), 10);
}

// A save into a new file flushes it before it gets its name, and the folder after.
TEST_F(Durability, ANewFileIsFlushedBeforeItIsNamedAndTheFolderAfter) {
  CCharacter c;
  MakeExampleCharacter(c);
  RecordingCalls calls;
  calls.failing = "sync temp";
  {
    const storage::ScopedSystemCalls scope(calls);
    EXPECT_EQ(c.Save(PathOf("new.ini")), -1);
  }
  EXPECT_TRUE(Listing(folder()).empty());
  calls.calls.clear();
  calls.failing.clear();
  {
    const storage::ScopedSystemCalls scope(calls);
    EXPECT_EQ(c.Save(PathOf("new.ini")), 0);
  }
  const auto at = [&](const char* name) {
    return std::find(calls.calls.begin(), calls.calls.end(), name) - calls.calls.begin();
  };
  EXPECT_LT(at("write temp"), at("sync temp"));
  EXPECT_LT(at("sync temp"), at("rename temp"));
  EXPECT_LT(at("rename temp"), at("sync folder"));
  EXPECT_EQ(Listing(folder()), std::vector<std::string>{"new.ini"});
}

// Temporary files of killed saves go with the next save to the same file, whether or not it
// changes the file; one that a writer holds locked, and every other name, stay.
TEST_F(Durability, ASaveRemovesTheUnlockedTemporaryFilesOfKilledSaves) {
  CCharacter c;
  MakeExampleCharacter(c);
  ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
  const std::vector<std::string> kept = {
      ".c.ini.abc12",    // too short for mkstemp's six characters
      ".c.ini.abc1234",  // too long
      ".c.ini.ab-123",   // no character mkstemp gives
      ".d.ini.Ab12Cd",   // another file's
      "c.ini.Ab12Cd",    // no leading dot
      ".c.ini",          // the name alone
      "c.ini",           // the file saved
      ".c.ini.Locked",   // a save still writing it
      ".c.ini.Folder",   // no regular file
      ".c.ini.Fifo12",   // nor is a FIFO
      ".c.ini.Link12",   // a link is never followed, nor removed
  };
  for (const std::string& name : kept) {
    if (name == "c.ini" || name == ".c.ini.Folder" || name == ".c.ini.Fifo12" ||
        name == ".c.ini.Link12") {
      continue;
    }
    WriteBytes(PathOf(name), "x");
  }
  ASSERT_EQ(mkdir(PathOf(".c.ini.Folder").c_str(), 0777), 0);
  ASSERT_EQ(mkfifo(PathOf(".c.ini.Fifo12").c_str(), 0666), 0);
  WriteBytes(PathOf("linked.ini"), "linked");
  ASSERT_EQ(symlink("linked.ini", PathOf(".c.ini.Link12").c_str()), 0);
  const int writer = open(PathOf(".c.ini.Locked").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);

  for (const bool change : {false, true}) {
    SCOPED_TRACE(change ? "a save that changes the file" : "a save that changes nothing");
    WriteBytes(PathOf(".c.ini.Ab12Cd"), "");
    WriteBytes(PathOf(".c.ini.zZ0099"), "[General]\r\n");
    if (change) ++c.experience;
    ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
    std::vector<std::string> expected = kept;
    expected.push_back("linked.ini");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(folder()), expected);
  }
  close(writer);
  EXPECT_EQ(ReadBytes(PathOf("linked.ini")), "linked");
}

// A save through a link writes the file the link points to, so the temporary files of killed
// saves lie beside that file and go with the save; the names beside the link are none of its.
TEST_F(Durability, ASaveThroughALinkRemovesTheTemporaryFilesBesideTheFileItWrites) {
  ASSERT_EQ(mkdir(PathOf("data").c_str(), 0777), 0);
  CCharacter c;
  MakeExampleCharacter(c);
  ASSERT_EQ(c.Save(PathOf("data/real.ini")), 0);
  ASSERT_EQ(symlink("data/real.ini", PathOf("link.ini").c_str()), 0);
  WriteBytes(PathOf("data/.real.ini.Ab12Cd"), "");
  WriteBytes(PathOf(".link.ini.Ab12Cd"), "");

  ASSERT_EQ(c.Save(PathOf("link.ini")), 0);
  EXPECT_EQ(Listing(PathOf("data")), std::vector<std::string>{"real.ini"});
  EXPECT_EQ(Listing(folder()), (std::vector<std::string>{".link.ini.Ab12Cd", "data", "link.ini"}));
}

}  // namespace
