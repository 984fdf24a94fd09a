/*
 * Builds a zip archive with a single entry entirely in memory and hands back its bytes. OneFileZip
 * opens an archive on a growable libzip buffer, adds the entry, and closes the archive, which is
 * when libzip writes it; only then can ReadAll copy the buffer out. The two deleters free whatever
 * is still owned on an early return, and ErrorOf turns libzip's errors into std::error_code.
 */
#include "online/one_file_zip.h"

#include <zip.h>

#include <memory>

namespace {

struct SourceFree {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

struct ZipDiscard {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
using Zip = std::unique_ptr<zip_t, ZipDiscard>;

std::error_code ErrorOf(const zip_error_t* error) {
  // A system code of 0 would make an error_code that reads as success, so it falls through to
  // io_error at the end.
  if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0) {
    return {zip_error_code_system(error), std::generic_category()};
  }
  if (zip_error_code_zip(error) == ZIP_ER_MEMORY) {
    return std::make_error_code(std::errc::not_enough_memory);
  }
  return std::make_error_code(std::errc::io_error);
}

// The bytes the archive was written into.
std::error_code ReadAll(zip_source_t* archive, std::string& bytes) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(archive, &stat) < 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
      zip_source_open(archive) < 0) {
    return ErrorOf(zip_source_error(archive));
  }
  bytes.resize(stat.size);
  const zip_int64_t read = zip_source_read(archive, bytes.data(), stat.size);
  zip_source_close(archive);
  // A short read counts as failure too, and the caller gets no partial archive.
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
    bytes.clear();
    return read < 0 ? ErrorOf(zip_source_error(archive))
                    : std::make_error_code(std::errc::io_error);
  }
  return {};
}

}  // namespace

std::error_code OneFileZip(std::string_view entryName, std::string_view content,
                           std::string& bytes) {
  // Cleared before `content` is read, so `content` must not view into `bytes`.
  bytes.clear();
  zip_error_t error;
  zip_error_init(&error);
  const Source archive(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!archive) {
    const std::error_code result = ErrorOf(&error);
    zip_error_fini(&error);
    return result;
  }
  Zip zip(zip_open_from_source(archive.get(), ZIP_TRUNCATE, &error));
  if (!zip) {
    const std::error_code result = ErrorOf(&error);
    zip_error_fini(&error);
    return result;
  }
  zip_error_fini(&error);
  // The archive now holds a reference of its own, dropped when it is closed or discarded; ours
  // keeps the written bytes beyond zip_close.
  zip_source_keep(archive.get());

  // The final 0 leaves the buffer with the caller: libzip reads `content` during zip_close, so it
  // must live until then.
  Source entry(zip_source_buffer(zip.get(), content.data(), content.size(), 0));
  if (!entry) return ErrorOf(zip_get_error(zip.get()));
  // Ownership of the entry passes only on success; after a failure `entry` still frees it.
  if (zip_file_add(zip.get(), std::string(entryName).c_str(), entry.get(), ZIP_FL_ENC_UTF_8) < 0) {
    return ErrorOf(zip_get_error(zip.get()));
  }
  static_cast<void>(entry.release());  // the archive owns it now
  // A failed zip_close leaves the handle allocated, for `zip` to discard.
  if (zip_close(zip.get()) < 0) return ErrorOf(zip_get_error(zip.get()));
  static_cast<void>(zip.release());  // closed and freed
  return ReadAll(archive.get(), bytes);
}
