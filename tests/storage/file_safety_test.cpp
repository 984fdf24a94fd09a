// How Save and Load treat the file system: links, permissions, atomic replacement, and every
// failure reported with the old file and the character left exactly as they were.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "rules/character.h"
#include "storage/file_read.h"
#include "storage/storage_error.h"
#include "tests/storage/storage_test_support.h"

using namespace cp932::literals;
using namespace storage_test;

namespace {

using FileSafety = StorageTest;

// The header takes 11 bytes, a length used below to join this text with the fixture. The foreign
// key old=1 survives a successful save, so a written file holds it together with the character's
// own keys.
constexpr std::string_view kOldBytes = "[General]\r\nold=1\r\n";

TEST_F(FileSafety, SaveThroughASymlinkWritesTheFileItPointsTo) {
  ASSERT_EQ(mkdir(PathOf("data").c_str(), 0777), 0);
  WriteBytes(PathOf("data/real.ini"), kOldBytes);
  ASSERT_EQ(symlink("data/real.ini", PathOf("link.ini").c_str()), 0);
  ASSERT_EQ(symlink("link.ini", PathOf("link2.ini").c_str()), 0);
  ASSERT_EQ(symlink("data/new.ini", PathOf("dangling.ini").c_str()), 0);

  CCharacter c;
  MakeExampleCharacter(c);
  ASSERT_EQ(c.Save(PathOf("link2.ini")), 0);
  ASSERT_EQ(c.Save(PathOf("dangling.ini")), 0);
  EXPECT_TRUE(S_ISLNK(StatOf(PathOf("link.ini")).st_mode));
  EXPECT_TRUE(S_ISLNK(StatOf(PathOf("link2.ini")).st_mode));
  EXPECT_TRUE(S_ISLNK(StatOf(PathOf("dangling.ini")).st_mode));
  EXPECT_EQ(ReadBytes(PathOf("data/real.ini")),
            std::string(kOldBytes) + WithoutBlankLines(Fixture("example.ini")).substr(11));
  EXPECT_EQ(ReadBytes(PathOf("data/new.ini")), WithoutBlankLines(Fixture("example.ini")));

  // A long chain of links is followed to its end, as far as the kernel follows one: 40 links.
  for (int n = 1; n <= 41; ++n) {
    ASSERT_EQ(symlink(n == 1 ? "data/real.ini" : ("chain" + std::to_string(n - 1)).c_str(),
                      PathOf("chain" + std::to_string(n)).c_str()),
              0);
  }
  c.experience = 4321;
  ASSERT_EQ(c.Save(PathOf("chain40")), 0);
  EXPECT_TRUE(S_ISLNK(StatOf(PathOf("chain40")).st_mode));
  CCharacter loaded;
  ASSERT_EQ(loaded.Load(PathOf("data/real.ini")), 0);
  EXPECT_EQ(loaded.experience, 4321);

  ASSERT_EQ(symlink("loop.ini", PathOf("loop.ini").c_str()), 0);
  for (const char* tooLong : {"loop.ini", "chain41"}) {
    SCOPED_TRACE(tooLong);
    std::error_code error;
    EXPECT_EQ(c.Save(PathOf(tooLong), &error), -1);
    EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
  }
}

// Each relative link of a chain is read from the folder of the link that holds it, as the kernel
// reads it; the decoys lie where reading it from the first link's folder would lead.
TEST_F(FileSafety, ARelativeLinkInAChainIsFollowedFromItsOwnFolder) {
  for (const char* folderName : {"a", "a/b", "b", "a/b/b"}) {
    ASSERT_EQ(mkdir(PathOf(folderName).c_str(), 0777), 0);
  }
  ASSERT_EQ(symlink("a/hop.ini", PathOf("link.ini").c_str()), 0);
  ASSERT_EQ(symlink("b/real.ini", PathOf("a/hop.ini").c_str()), 0);
  ASSERT_EQ(symlink("../hop.ini", PathOf("a/b/up.ini").c_str()), 0);
  WriteBytes(PathOf("a/b/real.ini"), kOldBytes);
  WriteBytes(PathOf("b/real.ini"), kOldBytes);
  WriteBytes(PathOf("a/b/b/real.ini"), kOldBytes);

  CCharacter c;
  MakeExampleCharacter(c);
  for (const char* link : {"link.ini", "a/b/up.ini"}) {
    SCOPED_TRACE(link);
    ++c.experience;
    ASSERT_EQ(c.Save(PathOf(link)), 0);
    CCharacter loaded;
    ASSERT_EQ(loaded.Load(PathOf("a/b/real.ini")), 0);
    EXPECT_EQ(loaded.experience, c.experience);
    EXPECT_TRUE(S_ISLNK(StatOf(PathOf(link)).st_mode));
    EXPECT_EQ(ReadBytes(PathOf("b/real.ini")), kOldBytes);
    EXPECT_EQ(ReadBytes(PathOf("a/b/b/real.ini")), kOldBytes);
  }
}

TEST_F(FileSafety, SaveKeepsTheModeOfTheOldFileAndANewFileFollowsTheUmask) {
  CCharacter c;
  MakeExampleCharacter(c);
  WriteBytes(PathOf("old.ini"), kOldBytes);
  // The replacement is a new file with an inode of its own, so the old mode has to be carried over
  // to it.
  ASSERT_EQ(chmod(PathOf("old.ini").c_str(), 0640), 0);
  ASSERT_EQ(c.Save(PathOf("old.ini")), 0);
  EXPECT_EQ(StatOf(PathOf("old.ini")).st_mode & 07777, 0640u);

  // The mask 027 takes the default 0666 down to 0640. It belongs to the whole process, so it is
  // put back before the ASSERT, which may leave the test early.
  const mode_t mask = umask(027);
  const int result = c.Save(PathOf("new.ini"));
  umask(mask);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(StatOf(PathOf("new.ini")).st_mode & 07777, 0640u);
}

// A file of another user or group keeps its owner and group where the saver may set them (root
// may): the uid alone, the gid alone or both differing from the saver's. A suite of its own:
// scripts/check-failing-saves runs FileSafety as nobody, where this one cannot be set up.
using FileOwner = StorageTest;

TEST_F(FileOwner, SaveKeepsTheOwnerAndGroupOfTheOldFileWhereItMay) {
  if (!RunningAsRoot()) GTEST_SKIP() << "only root may give a file to another user";
  constexpr uid_t kOtherUser = 65534;   // nobody
  constexpr gid_t kOtherGroup = 65534;  // nogroup
  const std::pair<uid_t, gid_t> owners[] = {
      {kOtherUser, getegid()}, {geteuid(), kOtherGroup}, {kOtherUser, kOtherGroup}};
  CCharacter c;
  MakeExampleCharacter(c);
  for (const auto& [user, group] : owners) {
    SCOPED_TRACE(std::to_string(user) + ":" + std::to_string(group));
    WriteBytes(PathOf("theirs.ini"), kOldBytes);
    ASSERT_EQ(chown(PathOf("theirs.ini").c_str(), user, group), 0);
    ASSERT_EQ(c.Save(PathOf("theirs.ini")), 0);
    EXPECT_EQ(StatOf(PathOf("theirs.ini")).st_uid, user);
    EXPECT_EQ(StatOf(PathOf("theirs.ini")).st_gid, group);
  }
}

// A process killed at any moment leaves the old content or the new one, never a mixture.
TEST_F(FileSafety, AKilledSaveLeavesTheOldFileOrTheNewOne) {
  CCharacter a;
  CCharacter b;
  MakeExampleCharacter(a);
  MakeExampleCharacter(b);
  // The two characters give files of different length and content, so a mixture of both would
  // equal neither.
  b.name = std::string(200, 'b');
  b.experience = 99999;
  ASSERT_EQ(a.Save(PathOf("a.ini")), 0);
  ASSERT_EQ(b.Save(PathOf("b.ini")), 0);
  const std::string bytesA = ReadBytes(PathOf("a.ini"));
  const std::string bytesB = ReadBytes(PathOf("b.ini"));
  const std::string path = PathOf("c.ini");
  // The file exists before the first fork, so a child killed before it has finished a single save
  // still leaves valid content.
  ASSERT_EQ(a.Save(path), 0);
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saving the same character twice would leave the file alone, so the child alternates to
      // make each save write. The loop has no exit: the child must not return into the test
      // runner, and the kill below ends it.
      for (int i = 0;; ++i) (i % 2 == 0 ? b : a).Save(path);
    }
    // The waits run from 3 to 66 ms in steps of 7, so the kill lands at a different moment in each
    // round.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped it can no longer write, so the bytes read next are final.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string now = ReadBytes(path);
    EXPECT_TRUE(now == bytesA || now == bytesB) << now.size();
  }
}

// The failures of Save: -1 with the reason, the old file as it was, no temporary file left.
TEST_F(FileSafety, AFailedSaveReportsWhyAndLeavesTheOldFile) {
  CCharacter c;
  MakeExampleCharacter(c);
  std::error_code error;

  EXPECT_EQ(c.Save("", &error), -1);
  EXPECT_EQ(error, std::errc::invalid_argument);
  // The length of 3 keeps the NUL inside the view. Passed on as a C string, the path would end at
  // x and name another file.
  EXPECT_EQ(c.Save(std::string_view("x\0y", 3), &error), -1);
  EXPECT_EQ(error, std::errc::invalid_argument);

  EXPECT_EQ(c.Save(PathOf("missing/c.ini"), &error), -1);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);

  ASSERT_EQ(mkdir(PathOf("folder").c_str(), 0777), 0);
  EXPECT_EQ(c.Save(PathOf("folder"), &error), -1);
  EXPECT_EQ(error, storage::Error::kNotRegularFile);
  EXPECT_EQ(c.Save(PathOf("folder/"), &error), -1);
  EXPECT_EQ(error, storage::Error::kNotRegularFile);
  EXPECT_EQ(c.Save(PathOf("new/"), &error), -1);  // a name that ends in a slash names a folder
  EXPECT_EQ(error, std::errc::is_a_directory);

  WriteBytes(PathOf("large.ini"), "");
  // truncate sets the size without writing the bytes, here one byte over the cap. Save has to read
  // the old file to keep its foreign lines, so the cap binds it as well as Load.
  ASSERT_EQ(truncate(PathOf("large.ini").c_str(), storage::kMaxFileSize + 1), 0);
  EXPECT_EQ(c.Save(PathOf("large.ini"), &error), -1);
  EXPECT_EQ(error, storage::Error::kTooLarge);
  EXPECT_EQ(StatOf(PathOf("large.ini")).st_size, storage::kMaxFileSize + 1);
  EXPECT_EQ(Listing(folder()), (std::vector<std::string>{"folder", "large.ini"}));
}

TEST_F(FileSafety, ASaveThatRunsOutOfSpaceLeavesTheOldFile) {
  // A file-size limit makes the write fail as a full disk would.
  WriteBytes(PathOf("c.ini"), kOldBytes);
  CCharacter c;
  MakeExampleCharacter(c);
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit fails
  // with EFBIG, which is the error expected below.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Lowering the soft limit alone leaves the hard limit as it was, so the old value can be set
  // again without privileges.
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::error_code error;
  const int result = c.Save(PathOf("c.ini"), &error);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(ReadBytes(PathOf("c.ini")), kOldBytes);
  EXPECT_EQ(Listing(folder()), std::vector<std::string>{"c.ini"});
}

TEST_F(FileSafety, ASaveIntoAReadOnlyFileOrFolderFails) {
  if (RunningAsRoot()) GTEST_SKIP() << "permissions do not bind root";
  CCharacter c;
  MakeExampleCharacter(c);
  std::error_code error;

  // Replacing a file by rename needs rights on the folder, not on the file, so a read-only file
  // must be refused by a check of its own.
  WriteBytes(PathOf("ro.ini"), kOldBytes);
  ASSERT_EQ(chmod(PathOf("ro.ini").c_str(), 0444), 0);
  EXPECT_EQ(c.Save(PathOf("ro.ini"), &error), -1);
  EXPECT_EQ(error, std::errc::permission_denied);
  EXPECT_EQ(ReadBytes(PathOf("ro.ini")), kOldBytes);
  EXPECT_EQ(StatOf(PathOf("ro.ini")).st_mode & 0777, 0444u);

  ASSERT_EQ(mkdir(PathOf("ro").c_str(), 0777), 0);
  WriteBytes(PathOf("ro/c.ini"), kOldBytes);
  // Here c.ini itself can be written, but mode 0555 lets no new name into the folder, neither a
  // temporary file nor new.ini.
  ASSERT_EQ(chmod(PathOf("ro").c_str(), 0555), 0);
  EXPECT_EQ(c.Save(PathOf("ro/c.ini"), &error), -1);
  EXPECT_EQ(error, std::errc::permission_denied);
  EXPECT_EQ(c.Save(PathOf("ro/new.ini"), &error), -1);
  EXPECT_EQ(error, std::errc::permission_denied);
  EXPECT_EQ(ReadBytes(PathOf("ro/c.ini")), kOldBytes);
  EXPECT_EQ(Listing(PathOf("ro")), std::vector<std::string>{"c.ini"});
  EXPECT_EQ(Listing(folder()), (std::vector<std::string>{"ro", "ro.ini"}));
}

// The failures of Load: -1 with the reason, and the character exactly as it was.
TEST_F(FileSafety, AFileThatCannotBeReadLeavesTheCharacterAsItWas) {
  ASSERT_EQ(mkdir(PathOf("folder").c_str(), 0777), 0);
  ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0666), 0);
  WriteBytes(PathOf("large.ini"), "");
  ASSERT_EQ(truncate(PathOf("large.ini").c_str(), storage::kMaxFileSize + 1), 0);
  WriteBytes(PathOf("limit.ini"), "");
  ASSERT_EQ(truncate(PathOf("limit.ini").c_str(), storage::kMaxFileSize), 0);
  struct Case {
    std::string path;
    std::error_code error;
  };
  // storage::Error converts to std::error_code by itself, while std::errc names a condition and
  // has to go through make_error_code.
  const Case cases[] = {
      {PathOf("folder"), storage::Error::kNotRegularFile},
      {PathOf("fifo"), storage::Error::kNotRegularFile},  // would block a plain open
      {"/dev/null", storage::Error::kNotRegularFile},
      {PathOf("large.ini"), storage::Error::kTooLarge},
      {"", std::make_error_code(std::errc::invalid_argument)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    CCharacter c;
    MakeExampleCharacter(c);  // edited, not saved, not recalculated
    std::error_code error;
    EXPECT_EQ(c.Load(k.path, &error), -1);
    EXPECT_EQ(error, k.error) << error.message();
    CCharacter expected;
    MakeExampleCharacter(expected);
    ExpectSameStoredFields(c, expected);
    // The example is built without a recalculation, so critical is still 0. Another value would
    // mean that the failed Load had recalculated the character.
    EXPECT_EQ(c.combat.critical, 0);
  }
  CCharacter c;
  EXPECT_EQ(c.Load(PathOf("limit.ini")), 0);  // at the cap: zero bytes, no key
}

TEST_F(FileSafety, AnUnreadableFileLeavesTheCharacterAsItWas) {
  if (RunningAsRoot()) GTEST_SKIP() << "permissions do not bind root";
  WriteBytes(PathOf("secret.ini"), "[General]\r\n年齢=5\r\n"_sj);
  // Mode 0200 allows writing but not reading, so the refusals below come from the read.
  ASSERT_EQ(chmod(PathOf("secret.ini").c_str(), 0200), 0);
  CCharacter c;
  MakeExampleCharacter(c);
  std::error_code error;
  EXPECT_EQ(c.Load(PathOf("secret.ini"), &error), -1);
  EXPECT_EQ(error, std::errc::permission_denied);
  EXPECT_EQ(c.age, 18);
  EXPECT_EQ(c.Save(PathOf("secret.ini"), &error), -1);  // its bytes could not be kept
  EXPECT_EQ(error, std::errc::permission_denied);
}

}  // namespace
