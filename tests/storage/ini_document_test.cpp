// The INI access on its own: lookups, blanks, quotes, integers, the 255-byte cut, and how a set
// changes the bytes of a file.

#include "storage/ini_document.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "cp932/literal.h"
#include "tests/storage/storage_test_support.h"

using namespace cp932::literals;
using storage::IniDocument;
using storage_test::Cat;

namespace {

// In CP932 the second byte of a character may equal an ASCII letter: 83 41 and 83 61 differ just
// as A and a do. Folding byte by byte would make the lookup of 83 61 return 2 instead of the
// fallback.
TEST(IniLookup, IgnoresAsciiCaseButNeverFoldsTrailBytesOrFullwidthLetters) {
  const IniDocument d(Cat({"[GeNeRaL]\r\nKeY=1\r\n", "\x83\x41", "=2\r\n", "Ａ"_sj, "=3\r\n",
                           "AZ@[=4\r\nAbcdefghijklmnopqrstuvwxyZ=5\r\n"}));
  EXPECT_EQ(d.GetInt("general", "key", -1), 1);
  EXPECT_EQ(d.GetInt("GENERAL", "KEY", -1), 1);
  EXPECT_EQ(d.GetInt("General", "\x83\x41", -1), 2);   // ア
  EXPECT_EQ(d.GetInt("General", "\x83\x61", -1), -1);  // another character, not a folded ア
  EXPECT_EQ(d.GetInt("General", "Ａ"_sj, -1), 3);
  EXPECT_EQ(d.GetInt("General", "ａ"_sj, -1), -1);
  // A and Z fold, the bytes beside them ('@' 40 and '[' 5B, '`' 60 and '{' 7B) do not.
  EXPECT_EQ(d.GetInt("General", "az@[", -1), 4);
  // These last two bytes are the stored ones plus hex 20, the same distance as between upper and
  // lower case. A fold that set that bit without checking for a letter would return 4 here.
  EXPECT_EQ(d.GetInt("General", "AZ`{", -1), -1);
  // The looked-up key has the opposite case of the stored one in all 26 letters.
  EXPECT_EQ(d.GetInt("General", "aBCDEFGHIJKLMNOPQRSTUVWXYz", -1), 5);
}

TEST(IniLookup, IgnoresBlanksAroundNamesKeysAndValues) {
  // The blanks are space, tab, 0B, 0C and 1A. The suffix on the last piece applies to the whole
  // joined literal, so all four lines become CP932.
  const IniDocument d(
      std::string(" \t[ \x1A General \t]  \r\n"
                  "\t 名前 \x0B= \"  sp  \"\x0C \r\n"
                  "種族  =\t 人間 \x1A\r\n"
                  "出身=　傭兵　\r\n"_sj));
  // Outer blanks have to go first, or the closing quote would not be the last byte and the pair
  // would stay. Nothing is trimmed again after the quotes are removed.
  EXPECT_EQ(d.GetString("General", "名前"_sj), "  sp  ");  // quotes keep the blanks inside
  EXPECT_EQ(d.GetString("General", "種族"_sj), "人間"_sj);
  // The ideographic space 81 40 is no blank.
  EXPECT_EQ(d.GetString("General", "出身"_sj), "　傭兵　"_sj);
}

TEST(IniLookup, RemovesOneMatchingPairOfQuotes) {
  struct Case {
    std::string_view stored;
    std::string_view read;
  };
  // A pair needs two equal quotes, one at each end of the value. A single quote character can't be
  // both ends, so it stays, and of two nested pairs just the outer one goes.
  const Case cases[] = {{R"("abc")", "abc"},     {"'abc'", "abc"},       {R"(""abc"")", R"("abc")"},
                        {R"("abc)", R"("abc)"},  {R"(abc")", R"(abc")"}, {R"("abc')", R"("abc')"},
                        {R"(")", R"(")"},        {R"("")", ""},          {R"(  "x"  )", "x"},
                        {R"(a"b"c)", R"(a"b"c)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const IniDocument d(Cat({"[S]\nk=", c.stored, "\n"}));
    EXPECT_EQ(d.GetString("S", "k"), c.read);
  }
}

TEST(IniLookup, FindsSectionHeadersAsTheProfileFunctionsDo) {
  struct Case {
    const char* what;
    std::string file;
    std::string_view section;
    int value;  // of key k, -1 when not found
  };
  // The closing bracket is searched for by character, not by byte. In the case with ゾ (83 5D)
  // after the header, a byte search would take 5D as the last bracket and the section would no
  // longer be named General. A line without a closing bracket leaves the section before it open,
  // so k=3 still belongs to S.
  const Case cases[] = {
      {"the name ends at the last ]", "[J]junk\nk=1\n", "J", 1},
      {"last ] of the line", "[a]b]\nk=2\n", "a]b", 2},
      {"no ] is no header", "[S]\n[abc\nk=3\n", "S", 3},
      {"trail byte 5D is no ]", Cat({"[General]", "ゾ"_sj, "\nk=4\n"}), "General", 4},
      {"section named ソ (83 5C)", Cat({"[", "ソ"_sj, "]\nk=5\n"}), "ソ"_sj, 5},
      {"section named ゾ (83 5D)", Cat({"[", "ゾ"_sj, "]\nk=6\n"}), "ゾ"_sj, 6},
      {"section named ゼ (83 5B)", Cat({"[", "ゼ"_sj, "]\nk=7\n"}), "ゼ"_sj, 7},
      {"keys before the first section belong to none", "k=8\n[S]\n", "S", -1},
      {"a line starting with ; is a key", "[S]\n;k=9\nk=10\n", "S", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const IniDocument d(c.file);
    // The fallback -1 stands for not found, so the stored numbers in the cases are all positive.
    EXPECT_EQ(d.GetInt(c.section, "k", -1), c.value);
  }
  // A semicolon has no special meaning to a lookup: it is simply the first character of the key's
  // name.
  const IniDocument comment("[S]\n;c=1\n");
  EXPECT_EQ(comment.GetInt("S", ";c", -1), 1);
}

TEST(IniLookup, FirstSectionAndFirstKeyWinForReadingAndWriting) {
  // [A] and [a] are the same name, because section names ignore ASCII case, so the third section
  // is hidden behind the first.
  IniDocument d("[A]\nk=1\nk=2\n[B]\nx=0\n[a]\nk=3\nj=4\n");
  EXPECT_EQ(d.GetInt("A", "k", -1), 1);
  EXPECT_EQ(d.GetInt("A", "j", -1), -1);  // only in the second [A], which is never seen
  d.SetString("A", "k", "9");
  // A get can't see the j of the second section, so the set must not change it either. It adds a
  // new j to the first section, where the next get finds it.
  d.SetString("A", "j", "5");
  EXPECT_EQ(d.Serialise(), "[A]\nk=9\nk=2\nj=5\n[B]\nx=0\n[a]\nk=3\nj=4\n");
  EXPECT_EQ(d.GetInt("A", "j", -1), 5);
}

TEST(IniLookup, ReadsIntegersAsTheProfileFunctionDoes) {
  struct Case {
    std::string_view stored;
    int read;
  };
  // Digits are gathered modulo 2^32 and then taken as signed: 2147483648 is 2^31 and becomes
  // INT_MIN, and 4294967297 leaves 1. Reading stops at the first character that is no digit, and a
  // sign counts only directly before a digit. The fallback 77 appears only when nothing but blanks
  // is left inside the value; text without a number, such as abc, gives 0.
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"-17", -17},
      {"+5", 5},
      {"12abc", 12},
      {"abc", 0},
      {"- 5", 0},
      {"-", 0},
      {"  7  ", 7},
      {R"("8")", 8},
      {R"(" 9 ")", 9},
      {"", 77},
      {R"("")", 77},
      {R"("  ")", 77},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MIN},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MAX},
      {"4294967296", 0},
      {"4294967297", 1},
      {"99999999999999999999999999999999", -1},  // 10^32 - 1 modulo 2^32, no UB
      {"0x1F", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const IniDocument d(Cat({"[S]\r\nk=", c.stored, "\r\n"}));
    EXPECT_EQ(d.GetInt("S", "k", 77), c.read);
  }
  const IniDocument d("[S]\r\n");
  EXPECT_EQ(d.GetInt("S", "missing", -1), -1);
  EXPECT_EQ(d.GetInt("Missing", "k", 3), 3);
  EXPECT_EQ(IniDocument().GetInt("S", "k", 4), 4);
}

TEST(IniLookup, CutsValuesTo255BytesOnACharacterBoundary) {
  const std::string a253(253, 'a');
  const std::string a254(254, 'a');
  const std::string a255(255, 'a');
  struct Case {
    const char* what;
    std::string stored;
    std::string read;
  };
  // The quotes count towards the 255 bytes, which leaves 253 for the text between them. With 252
  // letters and a two-byte ソ inside quotes, the cut at 253 would split ソ, so the whole character
  // is dropped and 252 bytes remain. Without quotes, 254 letters and ソ make 256 bytes and shrink
  // to 254 for the same reason.
  const Case cases[] = {
      {"255 bytes arrive whole", a255, a255},
      {"256 bytes lose the last", a255 + "b", a255},
      {"a character across the cut is left out", a254 + std::string("ソ"_sj), a254},
      {"a character just before the cut stays", a253 + std::string("ソ"_sj) + "x",
       a253 + std::string("ソ"_sj)},
      {"253 bytes between quotes arrive whole", "\"" + a253 + "\"", a253},
      {"254 bytes between quotes lose the last", "\"" + a254 + "\"", a253},
      {"between quotes, no half character", "\"" + std::string(252, 'a') + std::string("ソ\""_sj),
       std::string(252, 'a')},
      {"a 1 MB value", std::string(1 << 20, 'x'), std::string(255, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const IniDocument d("[S]\nk=" + c.stored + "\nnext=1\n");
    EXPECT_EQ(d.GetString("S", "k"), c.read);
    // The key after the long value must still be found: what the cut leaves out is skipped up to
    // the line end, not read as another line.
    EXPECT_EQ(d.GetInt("S", "next", 0), 1);
  }
}

TEST(IniLookup, MissingFileSectionOrKeyGivesTheFallback) {
  const IniDocument d("[S]\nk=v\n");
  EXPECT_EQ(d.GetString("S", "other", "fb"), "fb");
  EXPECT_EQ(d.GetString("T", "k", "fb"), "fb");
  EXPECT_EQ(IniDocument().GetString("S", "k"), "");
  // An empty file behaves like a document built from nothing: each lookup gives the caller's
  // fallback.
  EXPECT_EQ(IniDocument("").GetString("S", "k", "x"), "x");
}

TEST(IniWrite, ANewFileGetsCrlfAndNoBlankLines) {
  IniDocument d;
  d.SetString("A", "k", "1");
  d.SetString("B", "x", "");
  // Section A is no longer the last one, so j has to go in before [B]. The second set of x
  // replaces the empty value and adds no second key.
  d.SetString("A", "j", "2");
  d.SetString("B", "x", "3");
  EXPECT_EQ(d.Serialise(), "[A]\r\nk=1\r\nj=2\r\n[B]\r\nx=3\r\n");
  EXPECT_EQ(d.GetInt("A", "j", 0), 2);  // a get sees the sets before it
}

TEST(IniWrite, ReplacesInPlaceAndKeepsEveryOtherByte) {
  const std::string file =
      "top line\n[General]\n  NaMe = old value  \n; note\n\nother=x\n\n[Next]\nk=1\n";
  IniDocument d(file);
  d.SetString("general", "name", "new");
  // A replacement covers the value and the blanks behind it. The indent, the key's own spelling
  // and the blanks around the equals sign stay.
  EXPECT_EQ(d.Serialise(), "top line\n[General]\n  NaMe = new\n; note\n\nother=x\n\n[Next]\nk=1\n");

  IniDocument same(file);
  // The set compares trimmed values and finds no difference, so even the two blanks at the end of
  // the stored line survive.
  same.SetString("General", "name", "  old value ");  // equal once the blanks are dropped
  same.SetString("Next", "k", "1");
  EXPECT_EQ(same.Serialise(), file);
}

TEST(IniWrite, AValueThatAlreadyReadsAsTheNewOneIsLeftAsItIs) {
  const std::string long300(300, 'x');
  struct Case {
    const char* what;
    std::string file;
    std::string value;
  };
  // The comparison is with what a read would return, not with the stored bytes. Writing anyway
  // would shorten the 300 bytes to 255, and would replace 한, which reads as a question mark, with
  // a real question mark.
  const Case cases[] = {
      {"quotes around it", "[S]\nk=\"abc\"\n", "abc"},
      {"blanks around it", "[S]\nk=  abc \t\n", "abc"},
      {"longer than a read takes", "[S]\nk=" + long300 + "\n", std::string(255, 'x')},
      {"no CP932 form in UTF-8", "\xEF\xBB\xBF[S]\nk=\"한 x\"\n", "\"? x\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniDocument d(c.file);
    d.SetString("S", "k", c.value);
    EXPECT_EQ(d.Serialise(), c.file);
  }
  IniDocument changed("\xEF\xBB\xBF[S]\nk=\"한 x\"\n");
  changed.SetString("S", "k", "\"? y\"");
  // Once the value differs, the whole of it is rewritten from the CP932 text, so 한 is lost
  // although just the last letter changed.
  EXPECT_EQ(changed.Serialise(), "\xEF\xBB\xBF[S]\nk=\"? y\"\n");
}

TEST(IniWrite, AddsKeysAfterTheSectionsLastNonBlankLineAndSectionsAtTheEnd) {
  struct Case {
    const char* what;
    std::string file;
    std::string written;
  };
  // New lines copy the first line end of the file, even where the neighbouring line ends
  // differently, and CRLF is used when there is none. A last line without an end gets one first,
  // or the new key would be glued to it: k=1new=v.
  const Case cases[] = {
      {"LF, blank lines stay between sections", "[A]\nk=1\n; c\n\n\n[B]\nx=1\n",
       "[A]\nk=1\n; c\nnew=v\n\n\n[B]\nx=1\n[C]\nnew=v\n"},
      {"CR only", "[A]\rk=1\r", "[A]\rk=1\rnew=v\r[C]\rnew=v\r"},
      {"CRLF", "[A]\r\n", "[A]\r\nnew=v\r\n[C]\r\nnew=v\r\n"},
      {"no line end at the end", "[A]\r\nk=1", "[A]\r\nk=1\r\nnew=v\r\n[C]\r\nnew=v\r\n"},
      {"a header without line end", "x\n[A]", "x\n[A]\nnew=v\n[C]\nnew=v\n"},
      {"no line end at all", "", "[A]\r\nnew=v\r\n[C]\r\nnew=v\r\n"},
      {"the first line end decides", "[A]\nk=1\r\n", "[A]\nk=1\r\nnew=v\n[C]\nnew=v\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniDocument d(c.file);
    d.SetString("A", "new", "v");
    d.SetString("C", "new", "v");
    EXPECT_EQ(d.Serialise(), c.written);
  }
  // A value replaced on the file's last line, then keys added after it.
  IniDocument last("[A]\nk=");
  last.SetString("A", "k", "1");
  // The first set leaves k as a last line without a line end, so this one must end that line
  // before it adds j.
  last.SetString("A", "j", "2");
  EXPECT_EQ(last.Serialise(), "[A]\nk=1\nj=2\n");
}

TEST(IniWrite, NoValueCanStartALineOfItsOwn) {
  struct Case {
    std::string value;
    std::string stored;
  };
  // Each CR and each LF turns into one space, so a CR LF pair gives two, and the ends are trimmed
  // afterwards. A lone lead byte becomes a question mark; written as it is, it would stand
  // directly before the CR as if that were its second byte. The final 5C of ソ belongs to a whole
  // character and stays.
  const Case cases[] = {
      {"a\r\n[Evil]\r\nx=1", "a  [Evil]  x=1"},
      {"\n\nb\r", "b"},
      {" \t lead and trail \x1A ", "lead and trail"},
      {"", ""},
      {"ends in a lone lead \x83", "ends in a lone lead ?"},
      {std::string("ends in ソ"_sj), std::string("ends in ソ"_sj)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    IniDocument d("[S]\r\nk=old\r\n");
    d.SetString("S", "k", c.value);
    // The key k exists and j does not, so the same value goes through both replacing and adding.
    d.SetString("S", "j", c.value);
    const std::string out = d.Serialise();
    EXPECT_EQ(out, "[S]\r\nk=" + c.stored + "\r\nj=" + c.stored + "\r\n");
    EXPECT_EQ(IniDocument(out).GetString("S", "j"), c.stored);
  }
}

TEST(IniUtf8, ReadsAndWritesUtf8FilesWithAByteOrderMark) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string file = bom + "[General]\n名前=\"한 レイラ\"\n; 😀 stays\n[Status]\n経験点=10\n";
  IniDocument d(file);
  EXPECT_EQ(d.encoding(), storage::Encoding::kUtf8);
  // Callers pass and receive CP932 even when the file is UTF-8. 한 has no CP932 form and reads as a
  // question mark.
  EXPECT_EQ(d.GetString("General", "名前"_sj), Cat({"? ", "レイラ"_sj}));
  EXPECT_EQ(d.GetInt("Status", "経験点"_sj, 0), 10);
  d.SetString("General", "種族"_sj, "人間"_sj);
  d.SetString("Status", "経験点"_sj, "20");
  d.SetString("Battle", "使用技能"_sj, "なし"_sj);
  // Lines that were not set keep their own bytes, so 한 and the emoji survive although CP932 can't
  // hold them. 種族 is added after the note, the last line of its section that is not blank.
  EXPECT_EQ(d.Serialise(), bom +
                               "[General]\n名前=\"한 レイラ\"\n; 😀 stays\n種族=人間\n[Status]\n"
                               "経験点=20\n[Battle]\n使用技能=なし\n");

  IniDocument onlyMark(bom);
  onlyMark.SetString("S", "k", "v");
  // The mark alone holds no line end to copy, so the lines get CRLF, and the mark stays in front.
  EXPECT_EQ(onlyMark.Serialise(), bom + "[S]\r\nk=v\r\n");
}

}  // namespace
