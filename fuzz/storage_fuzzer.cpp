// libFuzzer target for the INI reader and the character file on arbitrary bytes. Besides the
// sanitizers' checks it asserts what must hold for any file: a loaded character never holds an
// index out of range; saving over the file loads back as saving to a new file does; saving the
// same character again changes nothing; and so for any value under any key.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "rules/character.h"
#include "storage/character_document.h"
#include "storage/character_keys.h"
#include "storage/ini_document.h"
#include "storage/ini_text.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

// Every stored field of the character, as one string.
std::string StoredFields(const CCharacter& c) {
  std::string out;
  storage::keys::VisitKeys(c, [&out](std::string_view, std::string_view, auto, const auto& field) {
    using Field = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<Field, std::string>) {
      out += field;
    } else if constexpr (std::is_same_v<Field, CWeapon>) {
      out += std::to_string(field.critical) + (field.criticalIsAbsolute ? "a" : "r");
    } else {
      out += std::to_string(field);
    }
    out += '\0';
  });
  return out;
}

// A new file in the encoding of `file`.
storage::IniDocument NewFileLike(const storage::IniDocument& file) {
  return storage::IniDocument(
      std::string(file.encoding() == storage::Encoding::kUtf8 ? kByteOrderMark : ""));
}

void CheckLoadedCharacter(const CCharacter& c) {
  for (const int slot : {c.currentWeapon, c.currentShield, c.currentArmor}) {
    Require(slot >= kNone && slot < kSlotCount, "slot in range");
  }
  Require(c.battleSkill >= kNone && c.battleSkill <= kRanger, "battle skill in range");
  Require(c.name.size() <= 255 && c.race.size() <= 255 && c.origin.size() <= 255, "text cut");
}

void CheckCharacterFile(const std::string& bytes) {
  const storage::IniDocument file(bytes);
  CCharacter loaded;
  storage::ReadCharacter(file, loaded);
  CheckLoadedCharacter(loaded);

  storage::IniDocument over(bytes);
  storage::WriteCharacter(loaded, over);
  const std::string saved = over.Serialise();
  storage::IniDocument fresh = NewFileLike(file);
  storage::WriteCharacter(loaded, fresh);
  CCharacter fromSaved;
  CCharacter fromFresh;
  storage::ReadCharacter(storage::IniDocument(saved), fromSaved);
  storage::ReadCharacter(storage::IniDocument(fresh.Serialise()), fromFresh);
  Require(StoredFields(fromSaved) == StoredFields(fromFresh), "saved over = saved new");

  storage::IniDocument again(saved);
  storage::WriteCharacter(loaded, again);
  Require(again.Serialise() == saved, "saving again changes nothing");
}

// A key made of the input's first bytes (those a key may hold) and a value of its last ones.
void CheckAnyValue(const std::string& bytes) {
  std::string key;
  for (std::size_t i = 0; i < bytes.size() && i < 12; ++i) {
    const char b = bytes[i];
    if (b != '\r' && b != '\n' && b != '=' && b != '[' && b != ']' &&
        !numbers::IsCSpaceOrCtrlZ(static_cast<unsigned char>(b))) {
      key += b;
    }
  }
  if (key.empty()) return;
  const std::string value = bytes.substr(bytes.size() > 300 ? bytes.size() - 300 : 0);

  const storage::IniDocument file(bytes);
  (void)file.GetString("General", key);
  (void)file.GetInt("General", key, 0);
  storage::IniDocument over(bytes);
  over.SetString("General", key, value);
  storage::IniDocument fresh = NewFileLike(file);
  fresh.SetString("General", key, value);
  const std::string saved = over.Serialise();
  const storage::IniDocument reread(saved);
  Require(reread.GetString("General", key) ==
              storage::IniDocument(fresh.Serialise()).GetString("General", key),
          "a value reads back as from a new file");
  Require(reread.GetString("General", key) == over.GetString("General", key),
          "a set value reads back as before serialising");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckCharacterFile(bytes);
  CheckAnyValue(bytes);
  return 0;
}
