/*
 * Lets storage::Error values travel as std::error_code: make_error_code pairs the number with one
 * shared category, whose message() maps it back to text.
 */
#include "storage/storage_error.h"

#include <string>

namespace storage {
namespace {

class Category : public std::error_category {
 public:
  const char* name() const noexcept override { return "storage"; }

  std::string message(int value) const override {
    switch (static_cast<Error>(value)) {
      case Error::kNotRegularFile:
        return "not a regular file";
      case Error::kTooLarge:
        return "file too large";
      case Error::kNoConverter:
        return "no code page 932 converter";
    }
    return "unknown storage error";
  }
};

}  // namespace

const std::error_category& ErrorCategory() {
  // Categories compare by address, so two codes can be equal only if both refer to this one
  // object.
  static const Category category;
  return category;
}

std::error_code make_error_code(Error error) { return {static_cast<int>(error), ErrorCategory()}; }

}  // namespace storage
