/*
 * Unpacks a zip held in memory into names, contents and compression methods, in the archive's
 * index order. A libzip source borrows the caller's bytes without copying or freeing them, the
 * archive is opened over that source, and an entry is read whole into a string already sized for
 * it. Problems become non-fatal test failures.
 */
#include "tests/online/zip_entries.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace online_test {

std::vector<ZipEntry> ZipEntries(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  EXPECT_NE(source, nullptr);
  if (!source) return {};
  zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  EXPECT_NE(zip, nullptr) << zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!zip) {
    // A failed open leaves the source with the caller; a successful one hands it to the archive.
    zip_source_free(source);
    return {};
  }
  std::vector<ZipEntry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    EXPECT_EQ(zip_stat_index(zip, index, 0, &stat), 0);
    ZipEntry entry{stat.name, std::string(stat.size, '\0'), stat.comp_method};
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    EXPECT_NE(file, nullptr) << entry.name;
    if (file) {
      EXPECT_EQ(zip_fread(file, entry.content.data(), stat.size),
                static_cast<zip_int64_t>(stat.size));
      zip_fclose(file);
    }
    entries.push_back(std::move(entry));
  }
  zip_discard(zip);  // read only: nothing to write; frees the source too
  return entries;
}

}  // namespace online_test
