// Saving over an existing file changes only the lines of the keys it writes: foreign sections,
// keys, comments, blank lines, the line-end style and a UTF-8 encoding stay.

#include <gtest/gtest.h>

#include <string>

#include "cp932/codec.h"
#include "rules/character.h"
#include "tests/storage/storage_test_support.h"

using namespace cp932::literals;
using namespace storage_test;

namespace {

using SaveOver = StorageTest;

// The example character's sections from Ability on, as a new file holds them, without Battle.
std::string ExampleTail() {
  // General, Status and Battle are dropped because the file under test already has them. The
  // remaining sections are appended without blank lines between them, so those go too.
  return WithoutSections(WithoutBlankLines(Fixture("example.ini")),
                         {"General", "Status", "Battle"});
}

// [general] matches despite its lower case, and a changed value keeps its quotes and the spaces
// around the equals sign. Missing keys go at the end of their section, after a trailing comment
// but before the blank line that closes it. The last line first gets the line end it lacked, and
// added lines use LF like the rest.
TEST_F(SaveOver, KeepsEveryByteItDoesNotOwnInAnLfFile) {
  const std::string before(
      "; written by hand\n"
      "top=level\n"
      "[general]\n"
      "名前 = \"Old\"\n"
      "nickname=x\n"
      "\n"
      "[Notes]\n"
      "text=keep me\n"
      "[Status]\n"
      "経験点=5\n"
      "; end of status\n"
      "\n"
      "[Battle]\n"
      "使用技能=ファイター"_sj);  // no line end at the end
  WriteBytes(PathOf("c.ini"), before);
  CCharacter c;
  MakeExampleCharacter(c);
  ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
  const std::string expected = std::string(
                                   "; written by hand\n"
                                   "top=level\n"
                                   "[general]\n"
                                   "名前 = \"レイラ\"\n"
                                   "nickname=x\n"
                                   "種族=人間\n"
                                   "出身=傭兵\n"
                                   "性別=女\n"
                                   "年齢=18\n"
                                   "\n"
                                   "[Notes]\n"
                                   "text=keep me\n"
                                   "[Status]\n"
                                   "経験点=1200\n"
                                   "; end of status\n"
                                   "生命力ダメージ=3\n"
                                   "精神力ダメージ=0\n"
                                   "\n"
                                   "[Battle]\n"
                                   "使用技能=ファイター\n"_sj) +
                               ToLf(ExampleTail());
  const std::string after = ReadBytes(PathOf("c.ini"));
  EXPECT_EQ(after, expected);

  // The text comparison alone would not show that the mixed old and new lines still read back as
  // the same character.
  CCharacter back;
  ASSERT_EQ(back.Load(PathOf("c.ini")), 0);
  ExpectLoadedExample(back);
}

TEST_F(SaveOver, AnUnchangedCharacterLeavesTheFileAlone) {
  CCharacter c;
  MakeExampleCharacter(c);
  ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
  const struct stat first = StatOf(PathOf("c.ini"));
  ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
  const struct stat second = StatOf(PathOf("c.ini"));
  // A save that writes goes through a temporary file and a rename, which changes the inode. The
  // time check below also catches a rewrite in place, which would keep the inode.
  EXPECT_EQ(second.st_ino, first.st_ino);  // not replaced by a new file
  EXPECT_EQ(second.st_mtim.tv_nsec, first.st_mtim.tv_nsec);

  c.age = 19;
  ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
  // The new file is created while the old one still exists, so the two cannot share an inode
  // number.
  EXPECT_NE(StatOf(PathOf("c.ini")).st_ino, first.st_ino);
  EXPECT_EQ(Listing(folder()), std::vector<std::string>{"c.ini"});  // no temporary file left
}

TEST_F(SaveOver, AUtf8FileWithAByteOrderMarkStaysUtf8) {
  const std::string bom = "\xEF\xBB\xBF";
  WriteBytes(PathOf("c.ini"), bom +
                                  "[General]\r\n"
                                  "名前=\"한글 レイラ\"\r\n"
                                  "; 메모 😀\r\n"
                                  "[Status]\r\n"
                                  "経験点=10\r\n");
  CCharacter c;
  ASSERT_EQ(c.Load(PathOf("c.ini")), 0);
  // Each of the two Hangul characters becomes one question mark in memory.
  EXPECT_EQ(c.name, "?? レイラ"_sj);  // no CP932 form, but the file keeps it below
  EXPECT_EQ(c.experience, 10);

  // Only this value differs from the file. The name line still reads as the name in memory, so the
  // save leaves it alone and the Hangul survives; rewriting it would store the question marks.
  c.experience = 20;
  ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
  CCharacter fresh;
  fresh.name = c.name;
  fresh.experience = 20;
  // The loaded file has no key for the sex or for the weapons' critical mode, and both then read
  // as false, whereas a new record starts with true. Without these two lines the expected tail
  // would differ from what c saves.
  fresh.isMale = false;
  for (CWeapon& w : fresh.weapons) w.criticalIsAbsolute = false;
  ASSERT_EQ(fresh.Save(PathOf("fresh.ini")), 0);
  // The new file is written in CP932, so its text is converted before it can match the UTF-8 file.
  // General and Status are cut out because they are spelled out below.
  const std::string tail =
      cp932::ToUtf8(WithoutSections(ReadBytes(PathOf("fresh.ini")), {"General", "Status"}));
  EXPECT_EQ(ReadBytes(PathOf("c.ini")), bom +
                                            "[General]\r\n"
                                            "名前=\"한글 レイラ\"\r\n"  // reads as the name
                                            "; 메모 😀\r\n"
                                            "種族=\r\n"
                                            "出身=\r\n"
                                            "性別=女\r\n"
                                            "年齢=0\r\n"
                                            "[Status]\r\n"
                                            "経験点=20\r\n"
                                            "生命力ダメージ=0\r\n"
                                            "精神力ダメージ=0\r\n" +
                                            tail);
  CCharacter back;
  ASSERT_EQ(back.Load(PathOf("c.ini")), 0);
  // Compares with c rather than with the original text, as the name in memory has already lost its
  // Hangul.
  ExpectSameStoredFields(back, c);
}

}  // namespace
