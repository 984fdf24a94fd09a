/*
 * Checks the _sj literals and the mapping table behind them against iconv. One test walks the
 * whole table in both directions; the other compares chosen literals with bytes written out by
 * hand and with iconv's result. Both compare CP932 bytes through Hex, so a failure prints readable
 * bytes.
 */
#include "cp932/literal.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>

using namespace cp932::literals;

namespace {

std::string Hex(std::string_view bytes) {
  std::string out;
  // Two digits, the space and the terminating zero.
  char buffer[4];
  for (const char b : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02X ", static_cast<unsigned char>(b));
    out += buffer;
  }
  return out;
}

// glibc's own answer, straight from iconv, so the test does not lean on the project's codec.
std::string IconvConvert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return "<no iconv>";
  // Four bytes of output for each byte of input is more than these conversions need, so iconv does
  // not stop for lack of room.
  std::string out(in.size() * 4 + 4, '\0');
  char* ip = const_cast<char*>(in.data());
  char* op = out.data();
  std::size_t il = in.size();
  std::size_t ol = out.size();
  const std::size_t result = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1)) return "<fails>";
  // iconv lowers ol by what it wrote, so the difference is the length of the result.
  out.resize(out.size() - ol);
  return out;
}

TEST(Cp932Literal, EveryTableEntryIsWhatIconvWritesAndReadsBack) {
  int checked = 0;
  for (const auto& [unicode, code] : cp932::detail::kMappings) {
    // The array's memory goes to iconv as it stands, which needs a little-endian host to match
    // UTF-32LE; naming the byte order also means that no byte-order mark is expected.
    const char32_t utf32[] = {unicode};
    const std::string utf8 =
        IconvConvert("UTF-8", "UTF-32LE", {reinterpret_cast<const char*>(utf32), sizeof utf32});
    std::string expected;
    // Codes from 0x100 up are two bytes, lead byte first: 0x835C gives 83 5C, while 0xB1 gives the
    // single byte B1.
    if (code >= 0x100) expected.push_back(static_cast<char>(code >> 8));
    expected.push_back(static_cast<char>(code & 0xFF));
    ASSERT_EQ(Hex(IconvConvert("CP932", "UTF-8", utf8)), Hex(expected))
        << "U+" << std::hex << unicode;
    // Reading back must give the same character, so an entry that iconv only maps one way fails
    // here.
    ASSERT_EQ(IconvConvert("UTF-8", "CP932", expected), utf8) << "U+" << std::hex << unicode;
    ++checked;
  }
  EXPECT_GT(checked, 9000);  // the whole of code page 932, not a sample
}

TEST(Cp932Literal, GivesTheBytesOfCodePage932) {
  struct Case {
    const char* what;
    std::string_view literal;
    std::string_view utf8;
    const char* hex;
  };
  const Case cases[] = {
      {"kanji", "名前"_sj, "名前", "96 BC 91 4F "},
      {"longest skill name", "ドラゴンプリースト"_sj, "ドラゴンプリースト",
       "83 68 83 89 83 53 83 93 83 76 83 8A 81 5B 83 58 83 67 "},
      {"trail byte 5C", "ソ"_sj, "ソ", "83 5C "},
      {"half-width katakana", "ﾊﾞｰｼﾞｮﾝ"_sj, "ﾊﾞｰｼﾞｮﾝ", "CA DE B0 BC DE AE DD "},
      {"ASCII", "rate=%d : "_sj, "rate=%d : ", "72 61 74 65 3D 25 64 20 3A 20 "},
      {"fullwidth signs", "＋＝"_sj, "＋＝", "81 7B 81 81 "},
      {"empty", ""_sj, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Hex(c.literal), c.hex);
    EXPECT_EQ(Hex(c.literal), Hex(IconvConvert("CP932", "UTF-8", c.utf8)));
  }
  EXPECT_EQ("ドラゴンプリースト"_sj.size(), 18u);
  // Index 4 lies just past the view's four bytes; reading it relies on the literal's storage
  // holding a terminator there.
  EXPECT_EQ("名前"_sj.data()[4], '\0');  // zero-terminated for C interfaces
}

}  // namespace
