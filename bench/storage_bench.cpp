// Load and Save of a full character file beside the physical floor of the same work: reading the
// file's bytes once, and writing them once to a temporary file that is flushed, renamed over the
// file, and whose folder is flushed too (Save flushes the file and its folder once each).
// The files live in a fresh folder under $TMPDIR (or /tmp): run it on the disk you care about.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "rules/character.h"
#include "tests/support/characters.h"
#include "tests/support/scratch_folder.h"

namespace {

// A fresh folder for each benchmark, under $TMPDIR or /tmp.
class Folder : public test_support::ScratchFolder {
 public:
  Folder() : ScratchFolder("storage_bench") {}
};

std::string ReadOnce(const std::string& path) {
  std::string bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat info {};
  fstat(fd, &info);
  bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t filled = 0;
  for (ssize_t got; (got = read(fd, bytes.data() + filled, bytes.size() - filled)) > 0;) {
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  close(fd);
  return bytes;
}

void WriteOnce(const Folder& folder, const std::string& path, const std::string& bytes) {
  std::string temp = folder.path() + "/.floor.XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::perror("write");
  }
  fsync(fd);
  close(fd);
  rename(temp.c_str(), path.c_str());
  const int dir = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  fsync(dir);
  close(dir);
}

void BM_Load(benchmark::State& state) {
  const Folder folder;
  CCharacter c;
  test_support::MakeFilledCharacterOne(c);
  c.Save(folder.PathOf("c.ini"));
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.Load(folder.PathOf("c.ini")));
  }
}
BENCHMARK(BM_Load)->UseRealTime();

void BM_LoadFloor_ReadBytes(benchmark::State& state) {
  const Folder folder;
  CCharacter c;
  test_support::MakeFilledCharacterOne(c);
  c.Save(folder.PathOf("c.ini"));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadOnce(folder.PathOf("c.ini")));
  }
}
BENCHMARK(BM_LoadFloor_ReadBytes)->UseRealTime();

void BM_Save(benchmark::State& state) {
  const Folder folder;
  CCharacter c;
  test_support::MakeFilledCharacterOne(c);
  c.Save(folder.PathOf("c.ini"));
  for (auto _ : state) {
    ++c.experience;  // a changed value, so every save rewrites the file
    benchmark::DoNotOptimize(c.Save(folder.PathOf("c.ini")));
  }
}
BENCHMARK(BM_Save)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SaveFloor_WriteBytes(benchmark::State& state) {
  const Folder folder;
  CCharacter c;
  test_support::MakeFilledCharacterOne(c);
  c.Save(folder.PathOf("c.ini"));
  std::string bytes = ReadOnce(folder.PathOf("c.ini"));
  for (auto _ : state) {
    bytes[bytes.size() - 3] ^= 1;  // new content each time, as Save writes
    WriteOnce(folder, folder.PathOf("c.ini"), bytes);
  }
}
BENCHMARK(BM_SaveFloor_WriteBytes)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
