/*
 * Gives the storage tests byte-exact file access, filters for expected texts, and a reference
 * character with its comparison. Files are read and written in binary mode, so line ends and CP932
 * bytes reach the checks unchanged. Failures are reported through gtest inside the helpers, so
 * they count against the test that is running. ExpectLoadedExample builds the typed character
 * again, adapts it to what loading yields and hands both to ExpectSameStoredFields. StorageTest
 * makes its folder in SetUp, before any path is built, and gives it up in TearDown.
 */
#include "tests/storage/storage_test_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/totals.h"

using namespace cp932::literals;
using test_support::Totals;
using test_support::TotalsOf;

namespace storage_test {

std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view part : parts) out += part;
  return out;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
  // string. A missing file fails the test and reads as empty.
  EXPECT_TRUE(in.good()) << path;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // ASSERT leaves only this helper; the calling test goes on after a failure.
  ASSERT_TRUE(out.good()) << path;
}

std::string Fixture(std::string_view name) {
  return ReadBytes(std::string(STORAGE_FIXTURES) + "/" + std::string(name));
}

std::string ToLf(std::string_view crlf) {
  std::string lf;
  for (std::size_t i = 0; i < crlf.size(); ++i) {
    // Drops a CR only when an LF follows: "a\r\nb\rc" becomes "a\nb\rc". The length check comes
    // before the look at the next byte, so a CR at the very end is kept.
    if (!(crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n')) lf += crlf[i];
  }
  return lf;
}

namespace {

// Calls line(text, end) for each line with its line end.
template <typename Line>
void ForEachLine(std::string_view text, Line line) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // A last line without a line end is passed on as it is, and an empty text gives no call at
    // all. The views point into the caller's bytes.
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    line(text.substr(0, length));
    text.remove_prefix(length);
  }
}

}  // namespace

std::string WithoutBlankLines(std::string_view text) {
  std::string out;
  ForEachLine(text, [&out](std::string_view line) {
    // Only a bare line end counts as blank; a line holding spaces stays.
    if (line != "\r\n" && line != "\n") out += line;
  });
  return out;
}

std::string WithoutSections(std::string_view text, std::initializer_list<std::string_view> names) {
  std::string out;
  bool skipping = false;
  ForEachLine(text, [&](std::string_view line) {
    if (line.starts_with('[')) {
      // Each header decides anew, so a section after a skipped one is kept again, and text before
      // the first header always stays.
      skipping = false;
      for (const std::string_view name : names) {
        // The closing bracket is part of the match, so a name cannot hit a longer one that begins
        // with it.
        if (line.starts_with("[" + std::string(name) + "]")) skipping = true;
      }
    }
    if (!skipping) out += line;
  });
  return out;
}

std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order, so tests could not compare the list without sorting.
  // Hidden files are listed too, which is how leftover temporary files show up.
  std::sort(names.begin(), names.end());
  return names;
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  // lstat does not follow a link, so a test can tell a link from the file it names.
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info;
}

// Root passes most permission checks, so a test that relies on a refused access needs to know.
bool RunningAsRoot() { return geteuid() == 0; }

void StorageTest::SetUp() {
  scratch_.emplace("storage_test");
  folder_ = scratch_->path();
}

void StorageTest::TearDown() { scratch_.reset(); }

void MakeExampleCharacter(CCharacter& c) {
  c.Reset();
  c.name = "レイラ"_sj;
  c.race = "人間"_sj;
  c.origin = "傭兵"_sj;
  c.isMale = false;
  c.age = 18;
  c.lifeDamage = 3;
  c.spiritDamage = 0;
  c.experience = 1200;
  c.abilities = {17, 15, 9, 14, 18, 10};
  c.skillLevels = {2, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  c.battleSkill = kFighter;
  c.currentWeapon = 0;
  c.currentShield = -1;
  c.currentArmor = 0;
  CWeapon& sword = c.weapons[0];
  sword.name = "ブロードソード"_sj;
  sword.requiredStrength = 13;
  sword.impact = 13;
  // Relative 0, unlike the dagger's absolute 9, so the example covers both forms.
  sword.critical = 0;
  sword.criticalIsAbsolute = false;
  CWeapon& dagger = c.weapons[1];
  dagger.name = "ダガー"_sj;
  dagger.requiredStrength = 3;
  dagger.attack = 1;
  dagger.impact = 3;
  dagger.critical = 9;
  dagger.criticalIsAbsolute = true;
  CArmor& leather = c.armors[0];
  leather.name = "ハードレザー"_sj;
  leather.requiredStrength = 7;
  leather.defense = 7;
  c.magicAdjust.attack = 1;
  c.magicAdjust.extraDamage = 2;
}

void ExpectLoadedExample(const CCharacter& c) {
  CCharacter expected;
  MakeExampleCharacter(expected);
  // Slots 0 and 1 were filled by hand. The others are absolute 0 when typed but written as a bare
  // 0, which loads as relative.
  for (std::size_t n = 2; n < std::size_t{kSlotCount}; ++n)
    expected.weapons[n].criticalIsAbsolute = false;
  ExpectSameStoredFields(c, expected);
  // Recalculated: a Fighter of level 2 with the broadsword, the leather armour and the magic.
  EXPECT_EQ(c.abilityBonus, (std::array<int, 6>{2, 2, 1, 2, 3, 1}));
  // The bonuses above are the scores divided by 6, rounded down: 17 gives 2, 18 gives 3. The
  // resistances match level 2 plus the fifth and sixth bonus: 2 + 3 = 5 and 2 + 1 = 3.
  EXPECT_EQ(c.adventurerLevel, 2);
  EXPECT_EQ(c.lifeResistance, 5);
  EXPECT_EQ(c.spiritResistance, 3);
  EXPECT_EQ(TotalsOf(c), (Totals{{5, 13, 10, 6, 4, 7, 2}}));
}

// EXPECT throughout, so one run reports every field that differs. A weapon's defence or a shield's
// impact is not compared, because the file does not store it.
void ExpectSameStoredFields(const CCharacter& actual, const CCharacter& expected) {
  EXPECT_EQ(actual.name, expected.name);
  EXPECT_EQ(actual.race, expected.race);
  EXPECT_EQ(actual.origin, expected.origin);
  EXPECT_EQ(actual.isMale, expected.isMale);
  EXPECT_EQ(actual.age, expected.age);
  EXPECT_EQ(actual.lifeDamage, expected.lifeDamage);
  EXPECT_EQ(actual.spiritDamage, expected.spiritDamage);
  EXPECT_EQ(actual.experience, expected.experience);
  EXPECT_EQ(actual.abilities, expected.abilities);
  EXPECT_EQ(actual.skillLevels, expected.skillLevels);
  EXPECT_EQ(actual.battleSkill, expected.battleSkill);
  EXPECT_EQ(actual.currentWeapon, expected.currentWeapon);
  EXPECT_EQ(actual.currentShield, expected.currentShield);
  EXPECT_EQ(actual.currentArmor, expected.currentArmor);
  for (int n = 0; n < kSlotCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    SCOPED_TRACE("slot " + std::to_string(n));
    const CWeapon& w = actual.weapons[i];
    const CWeapon& ew = expected.weapons[i];
    EXPECT_EQ(w.name, ew.name);
    EXPECT_EQ(w.requiredStrength, ew.requiredStrength);
    EXPECT_EQ(w.attack, ew.attack);
    EXPECT_EQ(w.impact, ew.impact);
    EXPECT_EQ(w.critical, ew.critical);
    EXPECT_EQ(w.criticalIsAbsolute, ew.criticalIsAbsolute);
    EXPECT_EQ(w.extraDamage, ew.extraDamage);
    const CShield& s = actual.shields[i];
    const CShield& es = expected.shields[i];
    EXPECT_EQ(s.name, es.name);
    EXPECT_EQ(s.requiredStrength, es.requiredStrength);
    EXPECT_EQ(s.attack, es.attack);
    EXPECT_EQ(s.evasion, es.evasion);
    const CArmor& a = actual.armors[i];
    const CArmor& ea = expected.armors[i];
    EXPECT_EQ(a.name, ea.name);
    EXPECT_EQ(a.requiredStrength, ea.requiredStrength);
    EXPECT_EQ(a.evasion, ea.evasion);
    EXPECT_EQ(a.defense, ea.defense);
    EXPECT_EQ(a.damageReduction, ea.damageReduction);
  }
  EXPECT_EQ(TotalsOf(actual.magicAdjust), TotalsOf(expected.magicAdjust)) << "magic";
}

}  // namespace storage_test
