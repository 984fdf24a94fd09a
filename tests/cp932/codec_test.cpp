/*
 * Checks conversion between CP932 and UTF-8: text survives the round trip, FromUtf8 refuses what
 * the code page cannot hold, and FromUtf8Lossy and ToUtf8 put a replacement where they cannot
 * convert.
 */
#include "cp932/codec.h"

#include <gtest/gtest.h>

#include "cp932/literal.h"

using namespace cp932::literals;

namespace {

TEST(Cp932Codec, RoundTripsJapaneseText) {
  const std::string_view samples[] = {
      "名前"_sj, "ハーフエルフ（人間）"_sj, "ﾊﾞｰｼﾞｮﾝ情報 (&A)..."_sj, "ソ表ゾ"_sj,
      ""_sj,     "2D6+基準値=7+0=7"_sj};
  for (const std::string_view sample : samples) {
    const std::string utf8 = cp932::ToUtf8(sample);
    EXPECT_EQ(cp932::FromUtf8(utf8), std::string(sample)) << utf8;
  }
  EXPECT_EQ(cp932::ToUtf8("名前"_sj), "名前");
}

TEST(Cp932Codec, MapsWaveDashAsWindowsDoes) {
  EXPECT_EQ(cp932::FromUtf8("〜"), std::string("\x81\x60"));
}

TEST(Cp932Codec, RefusesCharactersOutsideTheCodePage) {
  // E5 90 is a three-byte sequence cut short and FF never occurs in UTF-8, so malformed input must
  // be refused too.
  const char* refused[] = {"😀", "名前😀", "\xE5\x90", "\xFF", "한"};
  for (const char* utf8 : refused) {
    SCOPED_TRACE(utf8);
    EXPECT_FALSE(cp932::FromUtf8(utf8).has_value());
  }
  EXPECT_EQ(cp932::FromUtf8Lossy("a😀b"), "a?b");
  // The two bytes of the cut sequence give one '?' together, not one each.
  EXPECT_EQ(cp932::FromUtf8Lossy("名\xE5\x90"), std::string("名"_sj) + "?");
}

TEST(Cp932Codec, DecodesBrokenBytesAsReplacementCharacters) {
  struct Case {
    const char* what;
    std::string cp932;
    std::string utf8;
  };
  // The FD literal is split because the hex escape would otherwise take the b as another digit.
  const Case cases[] = {
      {"lone lead byte at the end", "a\x83", "a\xEF\xBF\xBD"},
      {"lead byte before a line end", "\x83\n", "\xEF\xBF\xBD\n"},
      {"undefined single byte",
       "\xFD"
       "b",
       "\xEF\xBF\xBD"
       "b"},
      {"NUL stays", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cp932::ToUtf8(c.cp932), c.utf8);
  }
}

}  // namespace
