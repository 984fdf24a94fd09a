// A system without the CP932 converter: this program's own iconv_open refuses CP932, as glibc
// does when its conversion modules are missing. The codec says so, the character file refuses to
// be read or written, and the program's own texts can still be shown.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cp932/codec.h"
#include "cp932/literal.h"
#include "rules/character.h"
#include "storage/storage_error.h"
#include "tests/support/scratch_folder.h"

using namespace cp932::literals;

extern "C" iconv_t iconv_open(const char* to, const char* from) {
  if (strcasecmp(to, "CP932") == 0 || strcasecmp(from, "CP932") == 0) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
  }
  using Open = iconv_t (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "iconv_open"));
  return real(to, from);
}

namespace {

TEST(MissingConverter, TheCodecSaysSo) {
  EXPECT_EQ(cp932::ConverterError(), std::error_code(EINVAL, std::system_category()));
  // The program's own texts still show, from the table that builds the literals.
  EXPECT_EQ(cp932::ToUtf8("終了します。よろしいですか？"_sj), "終了します。よろしいですか？");
  EXPECT_EQ(cp932::ToUtf8(std::string("ab\x85\x40"
                                      "c")),
            "ab\xEF\xBF\xBD"
            "c");                         // 85 40 is no character
  EXPECT_EQ(cp932::ToUtf8("ｱ"_sj), "ｱ");  // a single-byte katakana
  // Typed text beyond ASCII is refused, never turned into '?' unasked.
  EXPECT_EQ(cp932::FromUtf8("名前"), std::nullopt);
  EXPECT_EQ(cp932::FromUtf8("12"), std::string("12"));
}

// Every character of the table decodes to its Unicode form, one, two and three UTF-8 bytes alike.
TEST(MissingConverter, TheTableDecodesEachOfItsCharacters) {
  for (const cp932::detail::Mapping& m : cp932::detail::kMappings) {
    std::string bytes;
    if (m.code >= 0x100) bytes.push_back(static_cast<char>(m.code >> 8));
    bytes.push_back(static_cast<char>(m.code & 0xFF));
    std::string utf8;
    const unsigned u = m.unicode;
    if (u < 0x800) {
      utf8 = {static_cast<char>(0xC0 | u >> 6), static_cast<char>(0x80 | (u & 0x3F))};
    } else {
      utf8 = {static_cast<char>(0xE0 | u >> 12), static_cast<char>(0x80 | (u >> 6 & 0x3F)),
              static_cast<char>(0x80 | (u & 0x3F))};
    }
    ASSERT_EQ(cp932::ToUtf8("a" + bytes + "z"), "a" + utf8 + "z") << std::hex << m.code;
  }
}

TEST(MissingConverter, TheCharacterFileIsNeitherReadNorWritten) {
  const test_support::ScratchFolder folder("missing_converter");
  const std::string path = folder.PathOf("c.ini");
  const std::string bytes = std::string("[General]\r\n") + std::string("名前"_sj) + "=\"" +
                            std::string("レイラ"_sj) + "\"\r\n";
  std::ofstream(path, std::ios::binary) << bytes;

  CCharacter c;
  c.Reset();
  c.name = "ゴルド"_sj;
  c.age = 30;
  std::error_code error;
  EXPECT_EQ(c.Load(path, &error), -1);
  EXPECT_EQ(error, storage::Error::kNoConverter);
  EXPECT_EQ(c.name, "ゴルド"_sj);  // untouched, not reset
  EXPECT_EQ(c.age, 30);

  EXPECT_EQ(c.Save(path, &error), -1);
  EXPECT_EQ(error, storage::Error::kNoConverter);
  EXPECT_EQ(c.Save(folder.PathOf("new.ini"), &error), -1);
  std::ostringstream now;
  now << std::ifstream(path, std::ios::binary).rdbuf();
  EXPECT_EQ(now.str(), bytes);
  EXPECT_FALSE(std::filesystem::exists(folder.PathOf("new.ini")));

  EXPECT_EQ(c.Load("", &error), -1);
  EXPECT_EQ(error, std::errc::invalid_argument);  // the path is still checked first
}

}  // namespace
