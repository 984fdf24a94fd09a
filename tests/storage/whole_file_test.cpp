// Writing an export: a new file, a replaced one, links, what is in the way, and every failing
// call, each leaving the old file (or none) and no temporary file behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "storage/storage_error.h"
#include "storage/system_calls.h"
#include "storage/whole_file.h"
#include "tests/storage/recording_calls.h"
#include "tests/storage/storage_test_support.h"

using namespace storage_test;

namespace {

using WholeFile = StorageTest;

// Bytes no character file has: a zero byte and a lone CR, which a text path would mangle.
const std::string kBytes("PK\x03\x04\0\r\x80\xff", 8);
constexpr std::string_view kOld = "old export";

TEST_F(WholeFile, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  // The mask belongs to the whole process, so it is put back right after the write, before an
  // assertion can leave the test.
  const mode_t mask = umask(027);
  const std::error_code created = storage::WriteWholeFile(PathOf("new.zip"), kBytes);
  umask(mask);
  ASSERT_FALSE(created) << created.message();
  EXPECT_EQ(ReadBytes(PathOf("new.zip")), kBytes);
  // 0666 without the bits of 027 is 0640. The 07777 removes the file type from st_mode.
  EXPECT_EQ(StatOf(PathOf("new.zip")).st_mode & 07777, 0640u);

  WriteBytes(PathOf("old.zip"), kOld);
  // An uncommon mode that the usual masks would not produce, so finding 0604 afterwards shows it
  // was taken from the old file.
  ASSERT_EQ(chmod(PathOf("old.zip").c_str(), 0604), 0);
  ASSERT_FALSE(storage::WriteWholeFile(PathOf("old.zip"), kBytes));
  EXPECT_EQ(ReadBytes(PathOf("old.zip")), kBytes);
  EXPECT_EQ(StatOf(PathOf("old.zip")).st_mode & 07777, 0604u);
  EXPECT_EQ(Listing(folder()), (std::vector<std::string>{"new.zip", "old.zip"}));
}

TEST_F(WholeFile, ALinkStaysALinkAndTheFileItNamesIsWritten) {
  ASSERT_EQ(mkdir(PathOf("data").c_str(), 0777), 0);
  WriteBytes(PathOf("data/real.pdf"), kOld);
  // The target is relative to the link's folder, not to the working directory, so the write must
  // resolve it from there.
  ASSERT_EQ(symlink("data/real.pdf", PathOf("link.pdf").c_str()), 0);
  // The temporary files of killed writes lie beside the file written, not beside the link.
  WriteBytes(PathOf("data/.real.pdf.Ab12Cd"), "");
  WriteBytes(PathOf(".link.pdf.Ab12Cd"), "");
  ASSERT_FALSE(storage::WriteWholeFile(PathOf("link.pdf"), kBytes));
  EXPECT_TRUE(S_ISLNK(StatOf(PathOf("link.pdf")).st_mode));
  EXPECT_EQ(ReadBytes(PathOf("data/real.pdf")), kBytes);
  EXPECT_EQ(Listing(PathOf("data")), std::vector<std::string>{"real.pdf"});
  // The leftover named after the link survives: clean-up goes by the name of the real file, in the
  // real file's folder.
  EXPECT_EQ(Listing(folder()), (std::vector<std::string>{".link.pdf.Ab12Cd", "data", "link.pdf"}));
}

TEST_F(WholeFile, WhatCannotBeWrittenIsRefusedAndNothingIsLeft) {
  ASSERT_EQ(mkdir(PathOf("folder.zip").c_str(), 0777), 0);
  // Opening a FIFO for writing normally waits for a reader, so a write that did not check the file
  // type first could hang here.
  ASSERT_EQ(mkfifo(PathOf("fifo.zip").c_str(), 0666), 0);
  WriteBytes(PathOf("plain"), kOld);
  struct Case {
    const char* name;
    std::string path;
    std::error_code expected;
  };
  // The length 7 keeps the zero byte in the path; as a C string it would end after "a" and name
  // another file. Error codes compare equal only within one category, so the cases with an errno
  // name the system category.
  const Case cases[] = {
      {"empty path", "", std::make_error_code(std::errc::invalid_argument)},
      {"zero byte in the path", PathOf(std::string("a\0b.zip", 7)),
       std::make_error_code(std::errc::invalid_argument)},
      {"a folder", PathOf("folder.zip"), {EISDIR, std::system_category()}},
      {"a FIFO", PathOf("fifo.zip"), storage::Error::kNotRegularFile},
      {"missing folder", PathOf("missing/a.zip"), {ENOENT, std::system_category()}},
      {"a file as folder", PathOf("plain/a.zip"), {ENOTDIR, std::system_category()}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(storage::WriteWholeFile(k.path, kBytes), k.expected);
  }
  // The obstacles are still there and nothing was added: no temporary file, and no folder made for
  // the missing one.
  EXPECT_EQ(Listing(folder()), (std::vector<std::string>{"fifo.zip", "folder.zip", "plain"}));
  EXPECT_TRUE(Listing(PathOf("folder.zip")).empty());
  EXPECT_EQ(ReadBytes(PathOf("plain")), kOld);
}

TEST_F(WholeFile, EachFailingCallLeavesTheOldFileOrNoneAndNoTemporaryFile) {
  for (const bool oldFile : {true, false}) {
    for (const char* failing :
         {"create temp", "chmod temp", "write temp", "sync temp", "rename temp"}) {
      SCOPED_TRACE(std::string(failing) + (oldFile ? ", over an old file" : ", a new file"));
      const std::string path = PathOf("piece.zip");
      // The previous round may have left its old file. When there is none the call fails, which
      // does not matter.
      unlink(path.c_str());
      if (oldFile) WriteBytes(path, kOld);
      // Declared outside the inner block, so it outlives the scope that installs it. A new one
      // each round starts with a full count of failures.
      storage_testing::RecordingCalls calls;
      calls.failing = failing;
      // Differs from the recorder's default EIO, so the check below shows that the errno of the
      // failing call reaches the caller.
      calls.error = ENOSPC;
      std::error_code error;
      {
        const storage::ScopedSystemCalls scope(calls);
        error = storage::WriteWholeFile(path, kBytes);
      }
      EXPECT_EQ(error, std::error_code(ENOSPC, std::system_category()));
      if (oldFile) {
        EXPECT_EQ(ReadBytes(path), kOld);
        EXPECT_EQ(Listing(folder()), std::vector<std::string>{"piece.zip"});
      } else {
        EXPECT_TRUE(Listing(folder()).empty());
      }
    }
  }
}

TEST_F(WholeFile, TheTemporaryFilesOfAKilledWriteAreRemoved) {
  // A leftover is recognised by a dot, the file's name, another dot and a suffix. The second file
  // has the same shape but another name, and must stay.
  WriteBytes(PathOf(".piece.zip.Ab12Cd"), "left by a killed write");
  WriteBytes(PathOf(".other.zip.Ab12Cd"), "another file's");
  ASSERT_FALSE(storage::WriteWholeFile(PathOf("piece.zip"), kBytes));
  EXPECT_EQ(Listing(folder()), (std::vector<std::string>{".other.zip.Ab12Cd", "piece.zip"}));
}

}  // namespace
