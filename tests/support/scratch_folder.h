#pragma once
// A fresh folder under $TMPDIR (or /tmp) for a test or a tool, removed with everything in it when
// the object goes, permissions restored first so that read-only files and folders go too.

#include <string>
#include <string_view>

namespace test_support {

class ScratchFolder {
 public:
  // The folder's name starts with `prefix`; a folder that cannot be made ends the program.
  explicit ScratchFolder(std::string_view prefix);
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }
  // Leaves the folder in place, for looking at what a failed run left.
  void Keep() { keep_ = true; }

 private:
  std::string path_;
  bool keep_ = false;
};

}  // namespace test_support
