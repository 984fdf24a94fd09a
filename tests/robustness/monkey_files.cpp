/*
 * Builds the files that random loads and saves hit in a scratch folder, and judges afterwards what
 * those operations did. The FilePool constructor lists the entries with their expected outcomes,
 * fills the ones with random content, then makes the special ones (links, FIFO, permission bits)
 * by hand. Pick and Mutate later draw from the same generator, which the caller passes by
 * reference, so adding or reordering a draw shifts everything that follows for a given seed. The
 * checks compare characters through StoredForm, the bytes of a new document, and not field by
 * field.
 */
#include "tests/robustness/monkey_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "cp932/codec.h"
#include "cp932/literal.h"
#include "storage/character_document.h"
#include "storage/file_read.h"
#include "storage/ini_document.h"

using namespace cp932::literals;

namespace monkey {
namespace {

// StateOf keeps the content of files up to this size; larger ones are compared by their metadata
// alone.
constexpr std::size_t kSmallFile = 64 * 1024;

// Both ends are included, and low must not exceed high, so a caller that draws an index has to
// make sure its collection is not empty.
int Between(std::mt19937_64& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

bool Chance(std::mt19937_64& random, double p) { return std::bernoulli_distribution(p)(random); }

// The result refers into the caller's array, so the array has to outlive its use; the tables
// passed here are static.
template <typename T, std::size_t N>
const T& OneOf(std::mt19937_64& random, const T (&items)[N]) {
  return items[static_cast<std::size_t>(Between(random, 0, static_cast<int>(N) - 1))];
}

// Returns the view by value, because the list's own array ends with the calling expression; the
// characters it points at have to live longer.
std::string_view OneOf(std::mt19937_64& random, std::initializer_list<std::string_view> items) {
  return items.begin()[Between(random, 0, static_cast<int>(items.size()) - 1)];
}

std::string RandomText(std::mt19937_64& random) {
  static constexpr std::string_view kTexts[] = {
      "",          "Leila",
      "レイラ"_sj, "  レイラ "_sj,
      "ﾊｰﾌｴﾙﾌ"_sj, "ハーフエルフ（人間）"_sj,
      "①髙～"_sj,  "\"quoted\"",
      "'single'",  "a=b",
      "[General]", ";comment",
      "tab\there",
      "ソ十表"_sj,  // trail bytes 0x5C, the backslash
      "?",
  };
  std::string text(OneOf(random, kTexts));
  // One text in ten is padded to 200 to 300 bytes. The table's texts are all shorter than that, so
  // resize only appends: "a=b" stays at the front, followed by a run of x.
  if (Chance(random, 0.1)) text.resize(static_cast<std::size_t>(Between(random, 200, 300)), 'x');
  return text;
}

int RandomNumber(std::mt19937_64& random) {
  // INT_MIN has no positive counterpart in an int while INT_MIN + 1 has one, so the two behave
  // differently wherever a sign is turned.
  static constexpr int kEdges[] = {0, 1, -1, 10, 99999, INT_MAX, INT_MIN, INT_MIN + 1, 50, 51};
  // One number in five is an edge value; the others stay between -20 and 30.
  return Chance(random, 0.2) ? OneOf(random, kEdges) : Between(random, -20, 30);
}

// A file that cannot be opened gives an empty string, the same as an empty file, so callers that
// must tell the two apart have to test before.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Truncates and writes in place: an existing file keeps its inode and a link is followed. Binary
// mode keeps the CR LF pairs as they are.
void WriteAll(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(std::mt19937_64& random, std::size_t size) {
  std::string bytes(size, '\0');
  // Drawn as int and narrowed, since the standard distribution is not defined for char types.
  for (char& b : bytes) b = static_cast<char>(Between(random, 0, 255));
  return bytes;
}

std::string CharacterBytes(std::mt19937_64& random) {
  CCharacter c;
  MakeRandomCharacter(c, random);
  return StoredForm(c);
}

std::string ToLf(std::string crlf) {
  std::string lf;
  for (std::size_t i = 0; i < crlf.size(); ++i) {
    // Drops a CR only when an LF follows, so a lone CR survives: "a\r\nb\rc" becomes "a\nb\rc".
    if (!(crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n')) lf += crlf[i];
  }
  return lf;
}

// A character file with lines dropped, doubled and moved, bytes flipped, foreign lines added, or
// cut short.
std::string Mangled(std::mt19937_64& random) {
  std::vector<std::string> lines;
  std::stringstream in(CharacterBytes(random));
  // Splitting at LF leaves the CR at the end of each line, and the LF is put back, so an unchanged
  // list joins to the same bytes again.
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  const int changes = Between(random, 1, 12);
  // Stops early once no line is left, because the draw of an index would then have the invalid
  // range 0 to -1.
  for (int i = 0; i < changes && !lines.empty(); ++i) {
    const auto at =
        static_cast<std::size_t>(Between(random, 0, static_cast<int>(lines.size()) - 1));
    switch (Between(random, 0, 6)) {
      case 0:
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 1:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
        break;
      case 2:
        std::swap(lines[at], lines.back());
        break;
      case 3:
        // Case 5 can leave an empty line, which has no byte to flip. Hitting the final LF joins
        // this line to the next one.
        if (!lines[at].empty()) {
          const int byte = Between(random, 0, static_cast<int>(lines[at].size()) - 1);
          lines[at][static_cast<std::size_t>(byte)] = static_cast<char>(Between(random, 0, 255));
        }
        break;
      case 4:
        // An inserted text may hold two lines but counts as one element for later changes. In the
        // last one, 0x81 is a CP932 lead byte and the CR after it is no valid trail byte.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                     std::string(OneOf(random, {"[General]\r\n", "[Foreign]\r\nkey=value\r\n",
                                                "=\r\n", "[\r\n", "  \r\n", "\x81\r\n"})));
        break;
      case 5:
        // The replacement gets no line end of its own, so it usually runs into the following line.
        lines[at] = RandomBytes(random, static_cast<std::size_t>(Between(random, 0, 40)));
        break;
      default:
        // Keeps the lines before `at`; with `at` 0 nothing remains, and the loop ends.
        lines.resize(at);
        break;
    }
  }
  std::string out;
  for (const std::string& line : lines) out += line;
  return out;
}

std::string HugeLine(std::mt19937_64& random) {
  // 1, 2 or 3 shifted by 20 bits gives 1,048,576, 2,097,152 or 3,145,728 bytes. All are even, so a
  // run of lead bytes pairs off exactly and does not swallow the CR after it.
  const auto length = static_cast<std::size_t>(Between(random, 1, 3) << 20);
  std::string out = "[General]\r\n" + std::string("名前="_sj);
  switch (Between(random, 0, 2)) {
    case 0:
      out += std::string(length, 'x');
      break;
    case 1:
      out += std::string(length, '\x81');  // lead bytes, each taking the next as its trail
      break;
    default:
      out += RandomBytes(random, length);
      break;
  }
  // Half of the files go on with a whole character after the long line; the others get no line end
  // added.
  if (Chance(random, 0.5)) out += "\r\n" + CharacterBytes(random);
  return out;
}

// The first line where two stored forms differ, both ways, for a finding's report.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::stringstream inA(a);
  std::stringstream inB(b);
  std::string lineA;
  std::string lineB;
  // Turns a line into printable UTF-8 for the report. getline leaves the CR in place, so a
  // difference in line ends shows as \x0D.
  const auto shown = [](const std::string& line) {
    std::string out;
    for (const char c : cp932::ToUtf8(line)) {
      // Plain char may be signed; without the cast the bytes of a multi-byte UTF-8 character would
      // be negative and be escaped as controls.
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        out += escaped;
      } else {
        out += c;
      }
    }
    return out;
  };
  for (;;) {
    // Both streams are read before either result is tested, which keeps them at the same line
    // number.
    const bool moreA = static_cast<bool>(std::getline(inA, lineA));
    const bool moreB = static_cast<bool>(std::getline(inB, lineB));
    if (!moreA && !moreB) return "no difference";
    // A side that ends first counts as different and is shown as empty: "x\n" and "x\ny\n" give ""
    // against "y". A last line that merely lacks its LF compares equal, as getline drops the LF
    // anyway.
    if (!moreA || !moreB || lineA != lineB) {
      return "\"" + shown(moreA ? lineA : "") + "\" against \"" + shown(moreB ? lineB : "") + "\"";
    }
  }
}

}  // namespace

std::string StoredForm(const CCharacter& c) {
  // Starting from an empty document keeps the layout and encoding of any existing file out of the
  // result, so two characters can be compared by these bytes.
  storage::IniDocument document;
  storage::WriteCharacter(c, document);
  return document.Serialise();
}

void MakeRandomCharacter(CCharacter& c, std::mt19937_64& random) {
  // Clears what the object held before, so that fields not assigned below do not depend on its
  // earlier use.
  c.Reset();
  c.name = RandomText(random);
  c.origin = RandomText(random);
  c.race = OneOf(random, {"人間"_sj, "エルフ"_sj, "ハーフエルフ"_sj, ""_sj, "ｴﾙﾌ"_sj});
  c.age = RandomNumber(random);
  c.isMale = Chance(random, 0.5);
  c.lifeDamage = RandomNumber(random);
  c.spiritDamage = RandomNumber(random);
  c.experience = RandomNumber(random);
  for (int& a : c.abilities) a = RandomNumber(random);
  for (int& s : c.skillLevels) s = RandomNumber(random);
  c.battleSkill = Between(random, -2, 3);
  for (int n = 0; n < kSlotCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // The casts bring the three element types to one pointer type, which the braced list needs, so
    // that the shared fields are filled by one loop.
    for (CEquipment* e :
         {static_cast<CEquipment*>(&c.weapons[i]), static_cast<CEquipment*>(&c.shields[i]),
          static_cast<CEquipment*>(&c.armors[i])}) {
      e->name = RandomText(random);
      e->requiredStrength = RandomNumber(random);
      e->attack = RandomNumber(random);
      e->impact = RandomNumber(random);
      e->extraDamage = RandomNumber(random);
      e->evasion = RandomNumber(random);
      e->defense = RandomNumber(random);
      e->damageReduction = RandomNumber(random);
    }
    c.weapons[i].critical = RandomNumber(random);
    c.weapons[i].criticalIsAbsolute = Chance(random, 0.5);
  }
  // Goes through the table of member pointers, so a field added to kCombatFields gets a random
  // value without a change here.
  for (int CombatValues::*field : kCombatFields) c.magicAdjust.*field = RandomNumber(random);
  c.currentWeapon = Between(random, -2, 5);
  c.currentShield = Between(random, -2, 5);
  c.currentArmor = Between(random, -2, 5);
  // Comes last so that it works from the final values of all the fields set above.
  c.Recalculate();
}

// folder_ is read from scratch_, so scratch_ has to stay declared before it. The random generator
// is kept by reference and must outlive the pool.
FilePool::FilePool(std::mt19937_64& random)
    : random_(random), scratch_("ui_monkey"), folder_(scratch_.path()) {
  const bool root = geteuid() == 0;
  const Outcome ok = Outcome::kSucceeds;
  const Outcome fails = Outcome::kFails;
  // Permission bits do not stop root, so the entries that rely on them must succeed in a run as
  // root and fail otherwise.
  const Outcome unlessRoot = root ? ok : fails;
  using C = PoolEntry::Content;

  // The folders have to exist before Fill writes files into them. "missing" is left out on purpose
  // of its entry, which needs the folder absent.
  for (const char* sub : {"folder", "read-only folder", "odd 'name' \"folder\""}) {
    mkdir((folder_ + "/" + sub).c_str(), 0777);
  }
  // StaleTemporaries looks in these folders only, so a new subfolder that can be saved to belongs
  // here too.
  folders_ = {folder_, folder_ + "/folder", folder_ + "/read-only folder",
              folder_ + "/odd 'name' \"folder\""};

  Add("character.ini", "character file", ok, ok, C::kCharacter);
  Add("another.ini", "character file", ok, ok, C::kCharacter);
  // The kind is more than report text: Fill picks LF line ends by the ending ", LF" and UTF-8 by
  // the ending "BOM".
  Add("lf.ini", "character file, LF", ok, ok, C::kCharacter);
  Add("bom.ini", "character file, UTF-8 with BOM", ok, ok, C::kCharacter);
  Add("mangled.ini", "mangled character file", ok, ok, C::kMangled);
  Add("random.bin", "random bytes", ok, ok, C::kRandomBytes);
  Add("huge-line.ini", "huge line", ok, ok, C::kHugeLine);
  Add("empty.ini", "empty file", ok, ok, C::kFixed);
  // Fill only deletes this one, so a load finds it missing, and a save creates it until Mutate
  // removes it again.
  Add("new.ini", "new file", ok, ok, C::kRemovable);
  Add("キャラクタ.ini", "UTF-8 name", ok, ok, C::kCharacter);
  // 0x83 cannot begin a UTF-8 sequence, so this is a valid Linux file name that is not valid
  // UTF-8.
  Add("\x83\x4c\x83\x83\x83\x89.ini", "CP932 name", ok, ok, C::kCharacter);
  Add("odd 'name' \"folder\"/ it's \"%s\" .ini ", "odd name", ok, ok, C::kCharacter);
  // An export replaces a file whatever it holds.
  Add("too-large.ini", "file over the size limit", fails, fails, C::kFixed, ok);
  Add("folder", "folder", fails, fails, C::kFixed);
  Add("folder/", "folder, trailing slash", fails, fails, C::kFixed);
  Add("missing/c.ini", "missing folder", ok, fails, C::kFixed);  // a missing file loads empty
  // The system answers ENOTDIR here and not ENOENT; a load is expected to treat it as a missing
  // file all the same.
  Add("character.ini/c.ini", "file as folder", ok, fails, C::kFixed);
  Add("fifo", "FIFO", fails, fails, C::kFixed);
  Add("link.ini", "link to a character file", ok, ok, C::kFixed);
  Add("dangling.ini", "dangling link", ok, ok, C::kFixed);
  Add("loop.ini", "link loop", fails, fails, C::kFixed);
  Add(std::string(300, 'n'), "name too long", fails, fails, C::kFixed);
  Add("read-only.ini", "read-only file", ok, unlessRoot, C::kFixed);
  Add("read-only folder/c.ini", "file in a read-only folder", ok, unlessRoot, C::kFixed);
  // The mode set below still permits writing, yet a save is expected to fail like the load unless
  // run as root.
  Add("unreadable.ini", "unreadable file", unlessRoot, unlessRoot, C::kFixed);
  // Bypasses Add, which would put the pool's folder in front of the path.
  entries_.push_back({"/dev/null", "device", fails, fails, fails, C::kFixed});

  // Skips the kFixed entries, which the following statements make one by one.
  for (const PoolEntry& entry : entries_) Fill(entry);
  const std::string character = ReadAll(folder_ + "/character.ini");
  WriteAll(folder_ + "/empty.ini", "");
  MakeTooLarge();
  mkfifo((folder_ + "/fifo").c_str(), 0666);
  // Link targets are relative to the folder that holds the link. The last of the three points at
  // itself, so following it fails with ELOOP.
  symlink("character.ini", (folder_ + "/link.ini").c_str());
  symlink("folder/dangling-target.ini", (folder_ + "/dangling.ini").c_str());
  symlink("loop.ini", (folder_ + "/loop.ini").c_str());
  // The content has to be written before the chmod calls: afterwards no file could be created in
  // the read-only folder without root.
  for (const char* name : {"read-only.ini", "read-only folder/c.ini", "unreadable.ini"}) {
    WriteAll(folder_ + "/" + name, CharacterBytes(random_));
  }
  chmod((folder_ + "/read-only.ini").c_str(), 0444);
  chmod((folder_ + "/read-only folder").c_str(), 0555);
  chmod((folder_ + "/unreadable.ini").c_str(), 0200);
}

FilePool::~FilePool() {
  // scratch_ does the removal or the keeping; this only tells where the kept files are. folder_ is
  // still valid, as members are destroyed after this body.
  if (keep_) std::fprintf(stderr, "ui_monkey: kept the files in %s\n", folder_.c_str());
}

void FilePool::Add(std::string name, std::string kind, Outcome load, Outcome save,
                   PoolEntry::Content content, std::optional<Outcome> exported) {
  // Without an outcome of its own, an export is expected to end as a save to the same path would.
  entries_.push_back(
      {folder_ + "/" + name, std::move(kind), load, save, exported.value_or(save), content});
}

void FilePool::MakeTooLarge() const {
  WriteAll(folder_ + "/too-large.ini", "");
  // truncate needs an existing file, hence the empty one first. It then extends that file to one
  // byte over the limit without writing the data.
  if (truncate((folder_ + "/too-large.ini").c_str(), storage::kMaxFileSize + 1) != 0) {
    std::perror("ui_monkey: truncate");
  }
}

void FilePool::RemakeAfterExport(const PoolEntry& entry) {
  // This entry is kFixed, so Mutate would never restore it, and a later load would find an export
  // where a failure is expected.
  if (entry.path == folder_ + "/too-large.ini") MakeTooLarge();
}

void FilePool::Fill(const PoolEntry& entry) {
  using C = PoolEntry::Content;
  switch (entry.content) {
    case C::kFixed:
      return;
    case C::kRemovable:
      // On a path that does not exist this fails without effect, as on the first fill.
      unlink(entry.path.c_str());
      return;
    case C::kCharacter: {
      std::string bytes = CharacterBytes(random_);
      if (entry.kind.ends_with(", LF")) bytes = ToLf(bytes);
      if (entry.kind.ends_with("BOM")) bytes = "\xEF\xBB\xBF" + cp932::ToUtf8(bytes);
      WriteAll(entry.path, bytes);
      return;
    }
    case C::kMangled:
      WriteAll(entry.path, Mangled(random_));
      return;
    case C::kRandomBytes:
      WriteAll(entry.path,
               RandomBytes(random_, static_cast<std::size_t>(Between(random_, 0, 8192))));
      return;
    case C::kHugeLine:
      WriteAll(entry.path, HugeLine(random_));
      return;
  }
}

// The reference stays valid as long as the pool, because entries_ grows only in the constructor.
const PoolEntry& FilePool::Pick() {
  return entries_[static_cast<std::size_t>(
      Between(random_, 0, static_cast<int>(entries_.size()) - 1))];
}

void FilePool::Mutate() {
  std::vector<const PoolEntry*> changeable;
  for (const PoolEntry& entry : entries_) {
    if (entry.content != PoolEntry::Content::kFixed) changeable.push_back(&entry);
  }
  // One change in five removes the file that a save through dangling.ini may have created, which
  // leaves the link dangling again.
  if (Chance(random_, 0.2)) {
    unlink((folder_ + "/folder/dangling-target.ini").c_str());
    return;
  }
  Fill(*changeable[static_cast<std::size_t>(
      Between(random_, 0, static_cast<int>(changeable.size()) - 1))]);
}

std::vector<std::string> FilePool::StaleTemporaries() const {
  std::vector<std::string> stale;
  for (const std::string& folder : folders_) {
    DIR* dir = opendir(folder.c_str());
    // A folder that cannot be opened is skipped and not reported.
    if (dir == nullptr) continue;
    while (const dirent* entry = readdir(dir)) {
      const std::string_view name = entry->d_name;
      // ".<name>.XXXXXX", as mkostemp fills the pattern.
      if (name.size() > 8 && name.front() == '.' && name[name.size() - 7] == '.') {
        stale.push_back(folder + "/" + std::string(name));
      }
    }
    closedir(dir);
  }
  return stale;
}

FileState StateOf(const std::string& path) {
  FileState state;
  // Looks at a link itself and not at its target, so a dangling link exists and a link replaced by
  // a regular file shows as a change.
  if (lstat(path.c_str(), &state.status) != 0) return state;
  state.exists = true;
  // Reads regular files only, since opening a FIFO would wait for a writer. For everything else
  // `bytes` stays unset.
  if (S_ISREG(state.status.st_mode) &&
      static_cast<std::size_t>(state.status.st_size) <= kSmallFile &&
      access(path.c_str(), R_OK) == 0) {
    state.bytes = ReadAll(path);
  }
  return state;
}

bool SameState(const FileState& a, const FileState& b) {
  if (a.exists != b.exists) return false;
  if (!a.exists) return true;
  const auto same = [](const timespec& x, const timespec& y) {
    return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
  };
  // The inode shows a file replaced by a rename, and the change time shows a rewrite even if the
  // modification time was put back. The access time is left out, because reading alone may move
  // it.
  return a.status.st_ino == b.status.st_ino && a.status.st_size == b.status.st_size &&
         a.status.st_mode == b.status.st_mode && same(a.status.st_mtim, b.status.st_mtim) &&
         same(a.status.st_ctim, b.status.st_ctim) && a.bytes == b.bytes;
}

// Only "zip" has its structure checked; for other extensions the file merely has to hold
// something. An archive with no entry fails as well, as it begins with its end record and not with
// a local header.
std::optional<std::string> CheckExported(const std::string& path, const std::string& extension) {
  const std::string bytes = ReadAll(path);
  if (bytes.empty()) return "the exported file is empty or cannot be read";
  // The end record without a comment, as the program writes it: 22 bytes from its signature.
  if (extension == "zip" && (!bytes.starts_with("PK\x03\x04") || bytes.size() < 22 ||
                             bytes.compare(bytes.size() - 22, 4, "PK\x05\x06") != 0)) {
    return "the exported file is no whole zip archive";
  }
  return std::nullopt;
}

std::optional<std::string> CheckSaved(const std::string& path, const CCharacter& saved) {
  CCharacter fromFile;
  std::error_code error;
  if (fromFile.Load(path, &error) != 0) {
    return "the saved file does not load: " + error.message();
  }
  // A new file in the saved file's encoding: UTF-8 cannot hold bytes that are no CP932
  // character (they read back as '?'), whatever else the file holds.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const bool utf8 = ReadAll(path).starts_with(kByteOrderMark);
  storage::IniDocument fresh(utf8 ? std::string(kByteOrderMark) : std::string());
  storage::WriteCharacter(saved, fresh);
  CCharacter fromNewFile;
  // The character goes through bytes and back, so it suffers the same losses as the one in the
  // file. Comparing with `saved` directly would report each character that the encoding cannot
  // hold.
  storage::ReadCharacter(storage::IniDocument(fresh.Serialise()), fromNewFile);
  if (StoredForm(fromFile) != StoredForm(fromNewFile)) {
    return std::string("the saved file loads otherwise than the character saved to a new ") +
           (utf8 ? "UTF-8 " : "") +
           "file: " + FirstDifference(StoredForm(fromFile), StoredForm(fromNewFile));
  }
  return std::nullopt;
}

std::optional<std::string> CheckLoaded(const std::string& path, const CCharacter& loaded) {
  CCharacter fresh;
  std::error_code error;
  if (fresh.Load(path, &error) != 0) return "a fresh load of the file fails: " + error.message();
  if (StoredForm(fresh) != StoredForm(loaded)) {
    // The sheet's form comes first in the report and the fresh load second.
    return "the sheet's character differs from a fresh load of the file: " +
           FirstDifference(StoredForm(loaded), StoredForm(fresh));
  }
  return std::nullopt;
}

}  // namespace monkey
