#include "storage/character_document.h"

#include <string>
#include <string_view>

#include "numbers/integer_readers.h"
#include "rules/critical_text.h"
#include "storage/character_keys.h"

namespace storage {
namespace {

using Key = std::string_view;

bool IsBattleSkill(int code) { return code >= kFighter && code <= kRanger; }

// Reads each key into its field; the keys of one section come one after another, so each
// section is looked up once.
class KeyReader {
 public:
  explicit KeyReader(const IniDocument& document) : document_(document) {}

  void operator()(Key s, Key k, AsQuotedText, std::string& text) {
    text = document_.GetString(In(s), k);  // the reader removes the quotes
  }
  void operator()(Key s, Key k, AsText, std::string& text) { text = document_.GetString(In(s), k); }
  void operator()(Key s, Key k, AsSex, bool& isMale) {
    isMale = document_.GetString(In(s), k) == kMaleText;
  }
  void operator()(Key s, Key k, AsBattleSkill, int& code) {
    const std::string text = document_.GetString(In(s), k);
    code = kNone;
    for (int skill = kFighter; skill <= kRanger; ++skill) {
      if (text == NameText(skillNames[static_cast<std::size_t>(skill)])) code = skill;
    }
  }
  void operator()(Key s, Key k, AsInteger form, int& value) {
    value = document_.GetInt(In(s), k, form.fallback);
  }
  void operator()(Key s, Key k, AsSlot, int& slot) {
    slot = document_.GetInt(In(s), k, kNone);
    if (slot < kNone || slot >= kSlotCount) slot = kNone;  // never an index out of range
  }
  void operator()(Key s, Key k, AsCritical, CWeapon& weapon) {
    const std::string text = document_.GetString(In(s), k);
    weapon.critical = numbers::ReadLeadingIntSaturating(text);
    // A sign makes it relative; so does 0, which an empty or missing value gives too.
    weapon.criticalIsAbsolute = !StartsWithSign(text) && weapon.critical != 0;
  }

 private:
  IniDocument::SectionRef In(Key section) {
    if (section != sectionName_) {
      sectionName_ = section;
      section_ = document_.FindSection(section);
    }
    return section_;
  }

  const IniDocument& document_;
  Key sectionName_;  // the section of the keys before, which section_ holds
  IniDocument::SectionRef section_;
};

class KeyWriter {
 public:
  explicit KeyWriter(IniDocument& document) : document_(document) {}

  void operator()(Key s, Key k, AsQuotedText, const std::string& text) const {
    document_.SetString(s, k, "\"" + text + "\"");
  }
  void operator()(Key s, Key k, AsText, const std::string& text) const {
    document_.SetString(s, k, text);
  }
  void operator()(Key s, Key k, AsSex, bool isMale) const {
    document_.SetString(s, k, isMale ? kMaleText : kFemaleText);
  }
  void operator()(Key s, Key k, AsBattleSkill, int code) const {
    // Codes outside the three battle skills mean none, as the rules treat them.
    document_.SetString(s, k,
                        IsBattleSkill(code) ? NameText(skillNames[static_cast<std::size_t>(code)])
                                            : keys::kNoBattleSkill);
  }
  void operator()(Key s, Key k, AsInteger, int value) const {
    document_.SetString(s, k, std::to_string(value));
  }
  void operator()(Key s, Key k, AsSlot, int slot) const {
    document_.SetString(s, k, std::to_string(slot));
  }
  void operator()(Key s, Key k, AsCritical, const CWeapon& weapon) const {
    document_.SetString(s, k, FormatCritical(weapon.critical, weapon.criticalIsAbsolute));
  }

 private:
  IniDocument& document_;
};

}  // namespace

void ReadCharacter(const IniDocument& document, CCharacter& character) {
  character.Reset();
  KeyReader reader(document);
  keys::VisitKeys(character, reader);
  character.Recalculate();
}

void WriteCharacter(const CCharacter& character, IniDocument& document) {
  keys::VisitKeys(character, KeyWriter(document));
}

}  // namespace storage
