// The piece for an Udonarium room, read back from its zip as the room reads it: every item and
// the palette against the CCFOLIA piece of the same character, and the form of the file (UTF-8,
// LF, leaves without surrounding blanks), since the room takes every leaf verbatim.

#include "online/udonarium_piece.h"

#include <gtest/gtest.h>
#include <zip.h>  // ZIP_CM_DEFLATE

#include <climits>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cp932/literal.h"
#include "online/ccfolia_piece.h"
#include "online/chat_palette.h"
#include "tests/online/test_characters.h"
#include "tests/online/zip_entries.h"

using namespace cp932::literals;
using nlohmann::json;
using online_test::TestCharacter;

namespace {

// Packs the piece and unpacks it again, so the tests read what the file really holds. With any
// number of entries but one it returns an empty string, which Parse then refuses.
std::string PieceXmlOf(const CCharacter& c) {
  std::string bytes;
  const std::error_code error = UdonariumPieceZip(c, bytes);
  EXPECT_FALSE(error) << error.message();
  const std::vector<online_test::ZipEntry> entries = online_test::ZipEntries(bytes);
  EXPECT_EQ(entries.size(), 1u);
  if (entries.size() != 1) return {};
  EXPECT_EQ(entries[0].name, "data.xml");
  EXPECT_EQ(entries[0].compression, ZIP_CM_DEFLATE);
  // Ties the zip to the plain XML, so that a test calling UdonariumPiece directly is looking at
  // the same bytes.
  EXPECT_EQ(entries[0].content, UdonariumPiece(c));
  return entries[0].content;
}

// Whitespace-only text is kept, so that blanks inside a leaf are seen.
void Parse(pugi::xml_document& document, const std::string& xml) {
  // The encoding is given outright, so the parser doesn't guess it from the bytes. load_buffer
  // works on its own copy, which lets callers pass a temporary string and use the nodes
  // afterwards.
  const pugi::xml_parse_result result = document.load_buffer(
      xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  // This ends Parse alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop their own
  // test as well.
  ASSERT_TRUE(result) << result.description() << " at " << result.offset << "\n" << xml;
}

// Parse keeps the indentation as text nodes, so children() mixes them with the elements; counting
// or indexing children needs this filter first.
std::vector<pugi::xml_node> Elements(pugi::xml_node parent) {
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  return elements;
}

// The child <data name="...">, which must be there once.
pugi::xml_node DataNamed(pugi::xml_node parent, const std::string& name) {
  // Starts as a null node, on which pugixml lookups give empty results. A missing item therefore
  // shows up as failed expectations and not as a crash. With duplicates the last one is returned,
  // after the count has failed.
  pugi::xml_node found;
  int count = 0;
  for (pugi::xml_node child : Elements(parent)) {
    if (std::string(child.name()) == "data" && child.attribute("name").value() == name) {
      found = child;
      ++count;
    }
  }
  EXPECT_EQ(count, 1) << name;
  return found;
}

std::vector<std::string> Names(pugi::xml_node parent) {
  std::vector<std::string> names;
  for (pugi::xml_node child : Elements(parent)) names.emplace_back(child.attribute("name").value());
  return names;
}

using Items = std::vector<std::pair<std::string, std::string>>;

// The plain items of a group: label and value, each with no attribute but its name.
Items ItemsOf(pugi::xml_node group) {
  // A list of pairs, not a map, so that order and repeated labels still count in the comparisons.
  Items items;
  for (pugi::xml_node item : Elements(group)) {
    EXPECT_STREQ(item.name(), "data");
    EXPECT_EQ(std::distance(item.attributes_begin(), item.attributes_end()), 1)
        << item.attribute("name").value();
    EXPECT_TRUE(Elements(item).empty());
    items.emplace_back(item.attribute("name").value(), item.text().get());
  }
  return items;
}

// A final LF adds no extra empty line, and a CR would stay at the end of its line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The memo's "label：value" lines of the CCFOLIA piece.
std::map<std::string, std::string> MemoValues(const std::string& memo) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(memo)) {
    // The fullwidth colon takes three bytes in UTF-8, hence the + 3: in "年齢：18" it is found at
    // byte 6 and the value starts at byte 9. Lines without one are skipped, such as the second
    // line of an origin that contains a line break.
    const std::size_t colon = line.find("：");
    if (colon != std::string::npos) values[line.substr(0, colon)] = line.substr(colon + 3);
  }
  return values;
}

// A numberResource item against the CCFOLIA piece's bar of the same label.
void ExpectResource(pugi::xml_node item, const json& bar) {
  SCOPED_TRACE(item.attribute("name").value());
  EXPECT_EQ(item.attribute("name").value(), bar.at("label").get<std::string>());
  EXPECT_STREQ(item.attribute("type").value(), "numberResource");
  // The current value is an attribute and the maximum is the leaf's own text, both as decimal text
  // where the CCFOLIA bar has integers. Fighter A's life has currentValue "17" and the text "20".
  EXPECT_EQ(item.attribute("currentValue").value(), std::to_string(bar.at("value").get<int>()));
  EXPECT_EQ(item.text().get(), std::to_string(bar.at("max").get<int>()));
  EXPECT_EQ(std::distance(item.attributes_begin(), item.attributes_end()), 3);
}

// Each value is held against the CCFOLIA piece and, where the test characters list it, against the
// hand-written results too, since the two pieces could agree on the same mistake.
TEST(UdonariumPiece, HoldsWhatTheCcfoliaPieceHolds) {
  for (const TestCharacter& t : online_test::TestCharacters()) {
    SCOPED_TRACE(t.what);
    const CCharacter& c = *t.character;
    const json ccfolia = json::parse(CcfoliaPiece(c)).at("data");
    pugi::xml_document document;
    ASSERT_NO_FATAL_FAILURE(Parse(document, PieceXmlOf(c)));

    const pugi::xml_node piece = document.document_element();
    ASSERT_STREQ(piece.name(), "character");
    // A default-constructed attribute is the null one, so this says that the root element has no
    // attributes.
    EXPECT_EQ(piece.first_attribute(), pugi::xml_attribute());
    const std::vector<pugi::xml_node> top = Elements(piece);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_STREQ(top[0].name(), "data");
    EXPECT_STREQ(top[0].attribute("name").value(), "character");
    ASSERT_STREQ(top[1].name(), "chat-palette");

    const pugi::xml_node root = top[0];
    EXPECT_EQ(Names(root), (std::vector<std::string>{"image", "common", "detail"}));
    const pugi::xml_node image = DataNamed(DataNamed(root, "image"), "imageIdentifier");
    EXPECT_STREQ(image.attribute("type").value(), "image");
    EXPECT_STREQ(image.child_value(), "");

    EXPECT_EQ(ItemsOf(DataNamed(root, "common")),
              (Items{{"name", t.oneLineTexts[0]}, {"size", "1"}}));
    // A check on the hand-written data itself: without a CR, LF or tab in it, the name must be the
    // same in both forms. The escaping character's name contains a CR and is left out.
    if (t.name && t.name->find_first_of("\r\n\t") == std::string::npos) {
      EXPECT_EQ(t.oneLineTexts[0], *t.name);
    }

    const pugi::xml_node detail = DataNamed(root, "detail");
    // Asserted, because the groups are taken by index from here on and a changed order would
    // compare the wrong ones.
    ASSERT_EQ(Names(detail),
              (std::vector<std::string>{"リソース", "情報", "能力値", "技能", "戦闘"}));
    const std::vector<pugi::xml_node> groups = Elements(detail);

    const std::vector<pugi::xml_node> resources = Elements(groups[0]);
    ASSERT_EQ(resources.size(), 2u);
    ExpectResource(resources[0], ccfolia.at("status").at(0));
    ExpectResource(resources[1], ccfolia.at("status").at(1));

    // The personal data: the texts as one line, the numbers and the sex as in the memo.
    const Items personal = ItemsOf(groups[1]);
    // Not const, because operator[] inserts an empty string for a label the memo lacks; the
    // comparison then fails against the piece's value.
    std::map<std::string, std::string> memo = MemoValues(ccfolia.at("memo"));
    ASSERT_EQ(personal.size(), 6u);
    EXPECT_EQ(personal[0], (std::pair<std::string, std::string>{"種族", t.oneLineTexts[1]}));
    EXPECT_EQ(personal[1], (std::pair<std::string, std::string>{"出身", t.oneLineTexts[2]}));
    for (std::size_t i = 2; i < 5; ++i) {
      EXPECT_EQ(personal[i].second, memo[personal[i].first]) << personal[i].first;
    }
    EXPECT_EQ(personal[2].first, "年齢");
    EXPECT_EQ(personal[3].first, "性別");
    EXPECT_EQ(personal[4].first, "経験点");

    // Scores and bonuses, learned skills, the adventurer level, resistances and totals: in the
    // CCFOLIA piece's order, these are its parameters.
    Items numbers = ItemsOf(groups[2]);
    const Items skills = ItemsOf(groups[3]);
    numbers.insert(numbers.end(), skills.begin(), skills.end());
    // The adventurer level is the last item under 情報 here, but the CCFOLIA piece lists it right
    // after the skills, so it is put in at that place. For Fighter A this makes 12 + 4 + 1 + 9 =
    // 26 entries.
    numbers.push_back(personal[5]);
    const Items combat = ItemsOf(groups[4]);
    numbers.insert(numbers.end(), combat.begin(), combat.end());
    Items params;
    for (const json& p : ccfolia.at("params")) params.emplace_back(p.at("label"), p.at("value"));
    EXPECT_EQ(numbers, params);
    EXPECT_EQ(numbers, t.params);
    // The joined list above would look the same if an item moved to a neighbouring group, so the
    // group sizes are checked apart: six scores with six bonuses here, then two resistances with
    // seven totals.
    EXPECT_EQ(ItemsOf(groups[2]).size(), 12u);
    EXPECT_EQ(combat.size(), 9u);

    const pugi::xml_node palette = top[1];
    EXPECT_EQ(std::distance(palette.attributes_begin(), palette.attributes_end()), 1);
    // The value of a missing attribute also reads as "", so its presence needs a check of its own.
    EXPECT_TRUE(palette.attribute("dicebot"));
    EXPECT_STREQ(palette.attribute("dicebot").value(), "");
    EXPECT_TRUE(Elements(palette).empty());
    const std::string text = palette.text().get();
    EXPECT_EQ(text, ChatPalette(c));
    const std::vector<std::string> lines = Lines(text);
    const std::vector<std::string> ccfoliaLines = Lines(ccfolia.at("commands"));
    ASSERT_EQ(lines.size(), ccfoliaLines.size());
    // The texts are already known to be equal or not; going line by line names the lines that
    // differ.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], ccfoliaLines[i]) << i;
  }
}

// A {label} in a palette line resolves to the first item of that label anywhere in the piece.
TEST(UdonariumPiece, EveryLabelIsUnique) {
  for (const TestCharacter& t : online_test::TestCharacters()) {
    SCOPED_TRACE(t.what);
    pugi::xml_document document;
    ASSERT_NO_FATAL_FAILURE(Parse(document, UdonariumPiece(*t.character)));
    // A multiset keeps repeats, so count() can tell a label used twice. The XPath matches data
    // elements at any depth, so the names of groups must differ from those of items as well.
    std::multiset<std::string> labels;
    for (pugi::xpath_node data : document.select_nodes("//data[@name]")) {
      labels.insert(data.node().attribute("name").value());
    }
    for (const std::string& label : labels) EXPECT_EQ(labels.count(label), 1u) << label;
  }
}

bool IsBlank(std::string_view text, bool atEnd) {
  // The last entry is the ideographic space U+3000. It is compared as a whole three-byte sequence,
  // since its last byte 0x80 can also end other characters. An empty text matches none of them.
  for (const std::string_view blank : {" ", "\t", "\n", "\r", "\xE3\x80\x80"}) {
    if (atEnd ? text.ends_with(blank) : text.starts_with(blank)) return true;
  }
  return false;
}

// Strict UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the length. C0 and C1 could start only overlong forms, F5 and up
    // only codes past U+10FFFF, and 80 to BF are continuation bytes; these all get 0 and are
    // refused. The next check also refuses a sequence cut off by the end of the text.
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // E3 80 80 starts as 3, becomes 0xC0 and then 0x3000.
    unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    // The smallest code that needs each length, indexed by length. E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong.
    const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Walks down the tree. A node with element children is a group, where text may be nothing but
// blanks and LF; a node without them is a leaf, whose text may neither start nor end with a blank.
void ExpectLeavesBare(pugi::xml_node node) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      ExpectLeavesBare(child);
    } else if (child.type() == pugi::node_pcdata && !Elements(node).empty()) {
      // Between the elements of a group: the indentation, which the room skips.
      EXPECT_EQ(std::string_view(child.value()).find_first_not_of(" \n"), std::string_view::npos)
          << node.attribute("name").value();
    }
  }
  if (!Elements(node).empty()) return;
  const std::string_view text = node.text().get();
  EXPECT_FALSE(IsBlank(text, false)) << node.attribute("name").value() << ": [" << text << "]";
  EXPECT_FALSE(IsBlank(text, true)) << node.attribute("name").value() << ": [" << text << "]";
}

// The room keeps every byte of a leaf, decodes the file as UTF-8 whatever it declares, and
// refuses an XML file with a character reference to a control character.
TEST(UdonariumPiece, FileIsUtf8WithLfAndBareLeaves) {
  std::vector<TestCharacter> characters = online_test::TestCharacters();
  // The reference stays valid because nothing is added to the vector after this.
  TestCharacter& blanks = characters.emplace_back();
  blanks.what = "blanks and controls around the texts, or nothing else";
  blanks.character = std::make_unique<CCharacter>();
  blanks.character->name = std::string(" \t　名前　 \r\n"_sj);  // ideographic spaces too
  blanks.character->race = "\r\n";
  // The length is given because a plain C string would end at the NUL and leave the text empty
  // from the start.
  blanks.character->origin = std::string("\0\x7F", 2);
  // Blanks and controls around the name go, the ideographic spaces included, and a text made of
  // nothing else becomes empty.
  blanks.oneLineTexts = {"名前", "", ""};

  for (const TestCharacter& t : characters) {
    SCOPED_TRACE(t.what);
    const std::string xml = PieceXmlOf(*t.character);
    ASSERT_FALSE(xml.empty());
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<character>\n"))
        << xml.substr(0, 60);
    EXPECT_TRUE(xml.ends_with("</character>\n"));
    EXPECT_EQ(xml.find('\r'), std::string::npos);
    // A literal "&#" in a text would be written as "&amp;#", so this sequence can only be a
    // character reference.
    EXPECT_EQ(xml.find("&#"), std::string::npos);
    for (const char ch : xml) {
      const auto byte = static_cast<unsigned char>(ch);
      // Tabs fail here too, so one inside a text must have been turned into something else. DEL
      // (0x7F) would pass; the comparison of the origin below covers it.
      EXPECT_TRUE(byte >= 0x20 || ch == '\n') << "control byte " << int{byte};
    }
    EXPECT_TRUE(IsUtf8(xml));

    pugi::xml_document document;
    ASSERT_NO_FATAL_FAILURE(Parse(document, xml));
    ExpectLeavesBare(document.document_element());
    const pugi::xml_node common =
        document.select_node("/character/data/data[@name='common']").node();
    EXPECT_EQ(DataNamed(common, "name").text().get(), t.oneLineTexts[0]);
    const pugi::xml_node personal = document.select_node("//data[@name='情報']").node();
    EXPECT_EQ(DataNamed(personal, "種族").text().get(), t.oneLineTexts[1]);
    EXPECT_EQ(DataNamed(personal, "出身").text().get(), t.oneLineTexts[2]);
  }
}

// Score less damage wraps around, as every sum of typed numbers does (the sanitizer build
// reports an overflow), and matches the CCFOLIA piece's bars.
TEST(UdonariumPiece, ResourcesWrapAroundOnExtremeNumbers) {
  CCharacter c;
  c.abilities[kLife] = INT_MIN;
  c.lifeDamage = 1;
  c.abilities[kSpirit] = INT_MAX;
  c.spiritDamage = -1;
  c.age = INT_MIN;
  c.experience = INT_MAX;
  c.Recalculate();
  pugi::xml_document document;
  ASSERT_NO_FATAL_FAILURE(Parse(document, PieceXmlOf(c)));
  const pugi::xml_node resources = document.select_node("//data[@name='リソース']").node();
  const json status = json::parse(CcfoliaPiece(c)).at("data").at("status");
  ExpectResource(DataNamed(resources, "生命力"), status.at(0));
  ExpectResource(DataNamed(resources, "精神力"), status.at(1));
  // Written out as numbers because the comparison with the CCFOLIA bars would still pass if both
  // pieces were wrong alike. INT_MIN - 1 wraps to 2147483647 and INT_MAX + 1 to -2147483648.
  EXPECT_STREQ(DataNamed(resources, "生命力").attribute("currentValue").value(), "2147483647");
  EXPECT_STREQ(DataNamed(resources, "精神力").attribute("currentValue").value(), "-2147483648");
  const pugi::xml_node personal = document.select_node("//data[@name='情報']").node();
  // Age and experience are written as they stand, with the sign and all ten digits at either end
  // of the int range.
  EXPECT_STREQ(DataNamed(personal, "年齢").text().get(), "-2147483648");
  EXPECT_STREQ(DataNamed(personal, "経験点").text().get(), "2147483647");
}

}  // namespace
