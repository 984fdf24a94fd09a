#include "online/udonarium_piece.h"

#include <pugixml.hpp>
#include <string_view>

#include "cp932/codec.h"
#include "online/chat_palette.h"
#include "online/one_file_zip.h"
#include "online/piece_labels.h"
#include "rules/character.h"
#include "rules/wrapping.h"

namespace {

namespace labels = piece_labels;

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000 in UTF-8

bool IsControl(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte < 0x20 || byte == 0x7F;
}

// A text of the character for a one-line field. The room would keep a CR or LF in the value,
// and XML cannot hold most control characters at all.
std::string OneLine(std::string_view utf8) {
  std::string line;
  bool afterControl = false;
  for (const char ch : utf8) {
    if (IsControl(ch)) {
      afterControl = true;
      continue;
    }
    if (afterControl) line += ' ';
    afterControl = false;
    line += ch;
  }
  std::string_view kept = line;
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : {std::string_view(" "), kIdeographicSpace}) {
      if (kept.starts_with(blank)) kept.remove_prefix(blank.size()), trimmed = true;
      if (kept.ends_with(blank)) kept.remove_suffix(blank.size()), trimmed = true;
    }
  }
  return std::string(kept);
}

pugi::xml_node Data(pugi::xml_node parent, std::string_view name) {
  pugi::xml_node node = parent.append_child("data");
  node.append_attribute("name").set_value(std::string(name).c_str());
  return node;
}

void Item(pugi::xml_node group, std::string_view label, const std::string& value) {
  Data(group, label).text().set(value.c_str());
}

void Item(pugi::xml_node group, std::string_view label, int value) {
  Item(group, label, std::to_string(value));
}

// A value with its maximum, shown by the room as current/maximum.
void Resource(pugi::xml_node group, std::string_view label, int score, int damage) {
  pugi::xml_node item = Data(group, label);
  item.append_attribute("type").set_value("numberResource");
  item.append_attribute("currentValue")
      .set_value(std::to_string(WrapSubtract(score, damage)).c_str());
  item.text().set(std::to_string(score).c_str());
}

void Detail(pugi::xml_node detail, const CCharacter& c) {
  const pugi::xml_node resources = Data(detail, "リソース");
  Resource(resources, labels::kLifeBar, c.abilities[kLife], c.lifeDamage);
  Resource(resources, labels::kSpiritBar, c.abilities[kSpirit], c.spiritDamage);

  const pugi::xml_node personal = Data(detail, "情報");
  Item(personal, labels::kRace, OneLine(cp932::ToUtf8(c.race)));
  Item(personal, labels::kOrigin, OneLine(cp932::ToUtf8(c.origin)));
  Item(personal, labels::kAge, c.age);
  Item(personal, labels::kSex, cp932::ToUtf8(c.isMale ? kMaleText : kFemaleText));
  Item(personal, labels::kExperience, c.experience);
  Item(personal, labels::kAdventurerLevel, c.adventurerLevel);

  const pugi::xml_node abilities = Data(detail, "能力値");
  for (std::size_t i = 0; i < kAbilityCount; ++i) {
    Item(abilities, labels::kAbilities[i], c.abilities[i]);
    Item(abilities, labels::kBonuses[i], c.abilityBonus[i]);
  }

  const pugi::xml_node skills = Data(detail, "技能");
  for (std::size_t i = 0; i < kSkillCount; ++i) {
    if (c.skillLevels[i] < 1) continue;  // not learned
    Item(skills, labels::kSkills[i], c.skillLevels[i]);
  }

  const pugi::xml_node combat = Data(detail, "戦闘");
  Item(combat, labels::kLifeResistance, c.lifeResistance);
  Item(combat, labels::kSpiritResistance, c.spiritResistance);
  for (std::size_t i = 0; i < kCombatFields.size(); ++i) {
    Item(combat, labels::kCombatTotals[i], c.combat.*kCombatFields[i]);
  }
}

struct StringWriter final : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
};

}  // namespace

std::string UdonariumPiece(const CCharacter& c) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");

  // No location attributes: the room puts the piece where it is dropped.
  pugi::xml_node piece = document.append_child("character");
  const pugi::xml_node root = Data(piece, "character");
  // No image: an empty identifier, which the room shows as its blank piece.
  const pugi::xml_node image = Data(root, "image");
  Data(image, "imageIdentifier").append_attribute("type").set_value("image");
  const pugi::xml_node common = Data(root, "common");
  Item(common, "name", OneLine(cp932::ToUtf8(c.name)));
  Item(common, "size", 1);
  Detail(Data(root, "detail"), c);

  // The player picks the game system in the room's palette window; the piece keeps the choice.
  pugi::xml_node palette = piece.append_child("chat-palette");
  palette.append_attribute("dicebot").set_value("");
  palette.text().set(ChatPalette(c).c_str());

  // Indented for a reader: the room skips the blanks between elements, and a leaf is written
  // on its line as it is. Empty elements as a start and an end tag, as the room writes them.
  StringWriter writer;
  document.save(writer, "  ", pugi::format_indent | pugi::format_no_empty_element_tags,
                pugi::encoding_utf8);
  return std::move(writer.text);
}

std::error_code UdonariumPieceZip(const CCharacter& character, std::string& bytes) {
  return OneFileZip(kUdonariumPieceEntry, UdonariumPiece(character), bytes);
}
