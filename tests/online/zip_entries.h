#pragma once
// Reading a zip back in tests, with libzip as an unpacking program would, checking its
// consistency on opening.

#include <cstdint>
#include <string>
#include <vector>

namespace online_test {

struct ZipEntry {
  std::string name;
  std::string content;
  std::uint16_t compression = 0;  // ZIP_CM_...
};

// Every entry of the zip held in `bytes`; a test failure where it cannot be read.
std::vector<ZipEntry> ZipEntries(const std::string& bytes);

}  // namespace online_test
