/*
 * Parses INI bytes once into tables of offsets, then answers reads and gathers writes without
 * touching those bytes. The tables stay fixed after parsing, so an index into them can key the
 * pending changes: new values by entry, new keys by section, and new sections in a list of their
 * own. A lookup first brings the names into the document's encoding, then finds the parsed record,
 * then lets a pending change override it. Serialise merges the changes into a copy of the bytes,
 * so further sets may follow it.
 */
#include "storage/ini_document.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>

#include "cp932/bytes.h"
#include "cp932/codec.h"
#include "numbers/integer_readers.h"

namespace storage {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMaxValueBytes = 255;        // a 256-byte buffer and its zero byte
constexpr std::size_t kMaxQuotedValueBytes = 253;  // the two quotes take the rest
// Enough UTF-8 for kMaxValueBytes of CP932: every character gives at least one byte.
constexpr std::size_t kMaxUtf8ValueBytes = 4 * kMaxValueBytes + 4;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The offset of the first CR or LF from `at` on, or the text's size. CR and LF are never CP932
// trail bytes, so a byte scan finds them.
std::size_t FindLineEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && !IsLineEnd(text[at])) ++at;
  return at;
}

// The offset in `line` of its last ']' that is a character of its own, or npos.
std::size_t LastCloseBracket(std::string_view line, Encoding encoding) {
  if (encoding == Encoding::kUtf8) return line.rfind(']');
  // The trail byte of a double-byte character can equal ']', as in 83 5D, so a plain backward
  // search could end the name inside a character. Walking from the start keeps the split right.
  std::size_t last = std::string_view::npos;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t length = cp932::CharLength(line, at);
    if (length == 1 && line[at] == ']') last = at;
    at += length;
  }
  return last;
}

// The line end of the first line, or CRLF when the text has none.
std::string DetectLineEnd(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\r\n";
  if (text[at] == '\n') return "\n";
  // A CR counts as a style of its own unless an LF follows directly: "a\r\nb" gives CRLF, "a\rb"
  // gives CR.
  return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

}  // namespace

// Parse is not run here: the member defaults already describe an empty CP932 file with CRLF line
// ends, and every set goes to addedSections_.
IniDocument::IniDocument() = default;

IniDocument::IniDocument(std::string bytes) : bytes_(std::move(bytes)) {
  // Offsets and indices are held in 32 bits and kNotFound marks a missing one, so no real offset
  // may reach that value.
  assert(bytes_.size() < kNotFound);
  Parse();
}

void IniDocument::Parse() {
  const std::string_view text = bytes_;
  std::size_t at = 0;
  // The mark stays in bytes_, so offsets count from the very start of the file and Serialise
  // copies it back unchanged.
  if (text.starts_with(kByteOrderMark)) {
    encoding_ = Encoding::kUtf8;
    at = kByteOrderMark.size();
  }
  bodyBegin_ = static_cast<std::uint32_t>(at);
  lineEnd_ = DetectLineEnd(text.substr(at));
  // A character file has a key on most lines of some 14 bytes, and 22 sections.
  entries_.reserve(std::min<std::size_t>(text.size() / 12, 4096));
  sections_.reserve(std::min<std::size_t>(text.size() / 64, 256));

  std::uint32_t current = kNotFound;  // the section that the lines belong to
  while (at < text.size()) {
    const std::size_t contentEnd = FindLineEnd(text, at);
    std::size_t next = contentEnd;
    if (next < text.size()) {
      next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2u : 1u;
    }
    std::size_t first = at;  // blanks are never trail bytes either
    while (first < contentEnd &&
           numbers::IsCSpaceOrCtrlZ(static_cast<unsigned char>(text[first]))) {
      ++first;
    }
    const std::string_view line = text.substr(first, contentEnd - first);
    at = next;
    // Skipped before insertAt moves, so keys added later land above the blank lines that separate
    // this section from the next.
    if (line.empty()) continue;

    if (line.front() == '[') {
      // A '[' line without a closing bracket is no header and falls through to the key handling:
      // "[a=1" inside a section becomes the key "[a".
      const std::size_t close = LastCloseBracket(line, encoding_);
      if (close != std::string_view::npos) {
        // The trimmed name is still a view into text, which is what lets its offset be computed by
        // pointer subtraction below.
        const std::string_view name = TrimBlanks(line.substr(1, close - 1));
        current = static_cast<std::uint32_t>(sections_.size());
        const auto entryCount = static_cast<std::uint32_t>(entries_.size());
        // The entry range starts empty and insertAt lies just after the header, so a section
        // without keys still has a place for new ones. A repeated section name gets a record of
        // its own.
        sections_.push_back({static_cast<std::uint32_t>(name.data() - text.data()),
                             static_cast<std::uint32_t>(name.size()), NameHash(name), entryCount,
                             entryCount, static_cast<std::uint32_t>(next)});
        continue;
      }
    }
    if (current == kNotFound) continue;  // lines before the first section belong to none
    ParsedSection& section = sections_[current];
    // Moved before the test for '=', so comments and other lines without a key also count as part
    // of the section, and new keys go below them.
    section.insertAt = static_cast<std::uint32_t>(next);
    // '=' is never a trail byte: the first one ends the key.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = TrimBlanks(line.substr(0, eq));
    if (key.empty()) continue;
    // Leading blanks are already gone from line, so the key begins at first. For "  ab = 1" at
    // offset 0, the key is [2, 4), eq is 5 and contentEnd is 8, which leaves " 1" as the raw
    // value.
    entries_.push_back({static_cast<std::uint32_t>(first),
                        static_cast<std::uint32_t>(first + key.size()),
                        static_cast<std::uint32_t>(first + eq),
                        static_cast<std::uint32_t>(contentEnd), NameHash(key)});
    section.endEntry = static_cast<std::uint32_t>(entries_.size());
  }
}

std::string_view IniDocument::Slice(std::uint32_t begin, std::uint32_t end) const {
  return std::string_view(bytes_).substr(begin, end - begin);
}

std::string_view IniDocument::KeyOf(const Entry& entry) const {
  return Slice(entry.keyBegin, entry.keyEnd);
}

std::string_view IniDocument::ValueOf(const Entry& entry) const {
  return Slice(entry.eq + 1, entry.contentEnd);
}

// The result views either the argument or `buffer`, so both must outlive its use, and two names
// needed together take two buffers.
std::string_view IniDocument::InDocumentEncoding(std::string_view cp932,
                                                 std::string& buffer) const {
  if (encoding_ == Encoding::kCp932) return cp932;
  buffer = cp932::ToUtf8(cp932);
  return buffer;
}

std::uint32_t IniDocument::FindParsedSection(std::string_view name, std::uint32_t hash) const {
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const ParsedSection& section = sections_[i];
    // The hash only rules out most mismatches cheaply; NamesEqual decides. Scanning forwards makes
    // the first of several sections with the same name win.
    if (section.hash == hash &&
        NamesEqual(Slice(section.nameBegin, section.nameBegin + section.nameLength), name,
                   encoding_)) {
      return static_cast<std::uint32_t>(i);
    }
  }
  return kNotFound;
}

std::uint32_t IniDocument::FindEntry(const ParsedSection& section, std::string_view key,
                                     std::uint32_t hash) const {
  for (std::uint32_t i = section.firstEntry; i < section.endEntry; ++i) {
    if (entries_[i].hash == hash && NamesEqual(KeyOf(entries_[i]), key, encoding_)) return i;
  }
  return kNotFound;
}

IniDocument::SectionRef IniDocument::FindSection(std::string_view section) const {
  std::string buffer;
  section = InDocumentEncoding(section, buffer);
  // At most one of the two indices gets set. When both keep their default, the section is missing
  // and FindRaw reports every key as missing.
  SectionRef ref;
  ref.parsed_ = FindParsedSection(section, NameHash(section));
  if (ref.parsed_ != kNotFound) return ref;
  for (std::size_t i = 0; i < addedSections_.size(); ++i) {
    if (NamesEqual(addedSections_[i].name, section, encoding_)) {
      ref.added_ = static_cast<std::uint32_t>(i);
      break;
    }
  }
  return ref;
}

bool IniDocument::FindRaw(SectionRef section, std::string_view key, std::string_view& raw) const {
  std::string buffer;
  key = InDocumentEncoding(key, buffer);
  const auto findAdded = [&](const std::vector<AddedEntry>& entries) {
    for (const AddedEntry& entry : entries) {
      if (NamesEqual(entry.key, key, encoding_)) {
        raw = entry.value;
        return true;
      }
    }
    return false;
  };

  if (section.added_ != kNotFound) return findAdded(addedSections_[section.added_].entries);
  if (section.parsed_ == kNotFound) return false;
  const std::uint32_t e = FindEntry(sections_[section.parsed_], key, NameHash(key));
  if (e != kNotFound) {
    // The result views bytes_ or a stored change, not a copy, so it must be used up before the
    // next SetString.
    raw = ValueOf(entries_[e]);
    if (!replaced_.empty()) {
      const auto replaced = replaced_.find(e);
      if (replaced != replaced_.end()) raw = replaced->second;
    }
    return true;
  }
  if (appended_.empty()) return false;
  const auto appended = appended_.find(section.parsed_);
  return appended != appended_.end() && findAdded(appended->second);
}

std::string_view IniDocument::ReadValue(std::string_view raw, std::string& buffer) const {
  bool quoted = false;
  // Blanks go before the quotes do, so blanks inside quotes survive: a raw value of  " a "  reads
  // as a with one blank on either side.
  std::string_view value = StripQuotes(TrimBlanks(raw), &quoted);
  const std::size_t limit = quoted ? kMaxQuotedValueBytes : kMaxValueBytes;
  if (encoding_ == Encoding::kUtf8) {
    // Cutting the UTF-8 first bounds the conversion of a huge line. The limit is 1024 bytes; a
    // character cut there lies beyond the first 255, so the damage never reaches the result.
    buffer = cp932::FromUtf8Lossy(value.substr(0, kMaxUtf8ValueBytes));
    value = buffer;
  }
  return cp932::CutToLength(value, limit);
}

std::string IniDocument::GetString(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
  return GetString(FindSection(section), key, fallback);
}

int IniDocument::GetInt(std::string_view section, std::string_view key, int fallback) const {
  return GetInt(FindSection(section), key, fallback);
}

std::string IniDocument::GetString(SectionRef section, std::string_view key,
                                   std::string_view fallback) const {
  std::string_view raw;
  if (!FindRaw(section, key, raw)) return std::string(fallback);
  std::string buffer;
  // ReadValue may return a view into the local buffer, so the text is copied out before that
  // buffer dies.
  return std::string(ReadValue(raw, buffer));
}

int IniDocument::GetInt(SectionRef section, std::string_view key, int fallback) const {
  std::string_view raw;
  if (!FindRaw(section, key, raw)) return fallback;
  std::string buffer;
  // Trimmed a second time because quotes can protect blanks: " 12 " in quotes still reads as 12.
  const std::string_view number = TrimBlanks(ReadValue(raw, buffer));
  return number.empty() ? fallback : numbers::ReadLeadingIntWrapping(number);
}

std::string IniDocument::PrepareValue(std::string_view cp932) const {
  std::string value(cp932);
  // A line end inside a value would start a line of its own.
  std::replace_if(value.begin(), value.end(), IsLineEnd, ' ');
  // Trimming follows the replacement, so a line end at either edge disappears too: "a\n" becomes
  // "a", not "a ".
  value = std::string(TrimBlanks(value));
  if (encoding_ == Encoding::kUtf8) return cp932::ToUtf8(value);
  // A reader that takes a lead byte and the next byte together would swallow the line end.
  if (!value.empty()) {
    std::size_t last = 0;
    // Finds where the last character starts. For 61 83, last is 1 and the lone lead byte becomes
    // '?'; for 83 5C, last is 0 and the complete character stays.
    for (std::size_t at = 0; at < value.size(); at += cp932::CharLength(value, at)) last = at;
    if (cp932::IsLeadByte(static_cast<unsigned char>(value[last])) && last + 1 == value.size()) {
      value.back() = '?';
    }
  }
  return value;
}

void IniDocument::SetString(std::string_view section, std::string_view key,
                            std::string_view value) {
  std::string sectionBuffer;
  std::string keyBuffer;
  section = InDocumentEncoding(section, sectionBuffer);
  key = InDocumentEncoding(key, keyBuffer);
  std::string text = PrepareValue(value);
  // Takes `text` by moving it, so a call to SetString may run this once at most; each path below
  // that uses it returns at once.
  const auto setIn = [&](std::vector<AddedEntry>& entries) {
    for (AddedEntry& entry : entries) {
      if (NamesEqual(entry.key, key, encoding_)) {
        entry.value = std::move(text);
        return;
      }
    }
    entries.push_back({std::string(key), std::move(text)});
  };

  const std::uint32_t s = FindParsedSection(section, NameHash(section));
  if (s == kNotFound) {
    for (AddedSection& added : addedSections_) {
      if (NamesEqual(added.name, section, encoding_)) return setIn(added.entries);
    }
    addedSections_.push_back({std::string(section), {}});
    return setIn(addedSections_.back().entries);
  }
  const std::uint32_t e = FindEntry(sections_[s], key, NameHash(key));
  if (e == kNotFound) return setIn(appended_[s]);
  // Compares with the value in the file, not with a pending one. If the file holds 5, setting 7
  // and then 5 drops the replacement, and the original bytes come back, quotes and spacing
  // included.
  const std::string_view stored = ValueOf(entries_[e]);
  std::string storedBuffer;
  std::string textBuffer;
  if (TrimBlanks(stored) == text ||
      ReadValue(stored, storedBuffer) == ReadValue(text, textBuffer)) {
    replaced_.erase(e);  // the file already holds it
  } else {
    replaced_[e] = std::move(text);
  }
}

void IniDocument::StartLine(std::string& out) const {
  // The last line of a file may lack its line end, and new text would join it. The test against
  // bodyBegin_ keeps a file with nothing but a byte-order mark from gaining an empty first line.
  if (out.size() > bodyBegin_ && !IsLineEnd(out.back())) out += lineEnd_;
}

void IniDocument::AppendEntries(std::string& out, const std::vector<AddedEntry>& entries) const {
  StartLine(out);
  for (const AddedEntry& entry : entries) {
    out += entry.key;
    out += '=';
    out += entry.value;
    out += lineEnd_;
  }
}

std::string IniDocument::Serialise() const {
  // Each change replaces or inserts at one offset of the parsed bytes; the rest is copied.
  struct Splice {
    // An insertion has begin equal to end. Exactly one of the two pointers is set, and it refers
    // to a map that stays unchanged while this method runs.
    std::uint32_t begin;
    std::uint32_t end;
    const std::string* value;                 // a replaced value
    const std::vector<AddedEntry>* appended;  // or new keys of a section
  };
  std::vector<Splice> splices;
  splices.reserve(replaced_.size() + appended_.size());
  for (const auto& [index, value] : replaced_) {
    const Entry& entry = entries_[index];
    // Blanks after '=' stay in front of the new value; the old value and its trailing blanks go.
    std::uint32_t begin = entry.eq + 1;
    while (begin < entry.contentEnd &&
           numbers::IsCSpaceOrCtrlZ(static_cast<unsigned char>(bytes_[begin]))) {
      ++begin;
    }
    // With nothing but blanks after '=', there is no old value to line up with, so the blanks are
    // replaced as well: "a=  " set to 5 gives "a=5", while "a= 1" gives "a= 5".
    if (begin == entry.contentEnd) begin = entry.eq + 1;
    splices.push_back({begin, entry.contentEnd, &value, nullptr});
  }
  for (const auto& [index, entries] : appended_) {
    const std::uint32_t at = sections_[index].insertAt;
    splices.push_back({at, at, nullptr, &entries});
  }
  // At one offset a replaced value (at the end of the file) comes before the keys after it.
  std::sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) {
    // In "[s]\na=", setting a to 5 and adding b as 6 both fall at offset 6; this order gives "a=5"
    // and then "b=6" on its own line.
    return a.begin != b.begin ? a.begin < b.begin : a.value != nullptr && b.value == nullptr;
  });

  std::string out;
  out.reserve(bytes_.size() + 64 * (replaced_.size() + appended_.size() + 1));
  std::uint32_t copied = 0;
  for (const Splice& splice : splices) {
    // Splices are sorted and do not overlap, since insertAt lies at or after the end of each value
    // in its section. So begin is never below copied and the subtraction cannot wrap.
    out.append(bytes_, copied, splice.begin - copied);
    if (splice.value != nullptr) {
      out += *splice.value;
    } else {
      AppendEntries(out, *splice.appended);
    }
    copied = splice.end;
  }
  out.append(bytes_, copied);
  // New sections follow in the order they were first set, after the copied rest of the file, so
  // they never split an existing section.
  for (const AddedSection& section : addedSections_) {
    StartLine(out);
    out += '[';
    out += section.name;
    out += ']';
    out += lineEnd_;
    AppendEntries(out, section.entries);
  }
  return out;
}

}  // namespace storage
