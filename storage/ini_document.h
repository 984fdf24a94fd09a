#pragma once
// One INI file in memory, read and written as the Windows profile functions do it, with CP932
// section names, keys and values: parse the bytes once, get and set any number of values,
// serialise once. Every byte that no set replaces stays as it was.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "storage/ini_text.h"

namespace storage {

class IniDocument {
 public:
  // A section looked up once for reading several of its keys; valid until the next SetString.
  class SectionRef {
   private:
    friend class IniDocument;
    std::uint32_t parsed_ = UINT32_MAX;  // index into sections_
    std::uint32_t added_ = UINT32_MAX;   // or into addedSections_
  };

  // An empty file.
  IniDocument();
  // The bytes of a file (shorter than 4 GiB): CP932, or UTF-8 when they begin with the UTF-8
  // byte-order mark. Any bytes parse.
  explicit IniDocument(std::string bytes);

  // As GetPrivateProfileString: the value of the first such key in the first such section, with
  // blanks around it and one pair of quotes removed, as CP932 (UTF-8 characters without a CP932
  // form become '?'), cut on a character boundary to 255 bytes, or to 253 when it stood between
  // quotes (so with them it takes at most 255). `fallback` when the section or key is missing.
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback = {}) const;

  // As GetPrivateProfileInt: numbers::ReadLeadingIntWrapping of the value that GetString gives, its blanks
  // removed; `fallback` when that is empty or the section or key is missing.
  int GetInt(std::string_view section, std::string_view key, int fallback) const;

  // The same reads with the section looked up beforehand.
  SectionRef FindSection(std::string_view section) const;
  std::string GetString(SectionRef section, std::string_view key,
                        std::string_view fallback = {}) const;
  int GetInt(SectionRef section, std::string_view key, int fallback) const;

  // As WritePrivateProfileString. Section and key are non-empty names with no blanks around them
  // and no line end; a section holds no ']', a key no '=' and does not begin with '['. CR and LF in
  // the value become spaces and blanks around it are dropped; a CP932 lead byte without its trail
  // byte at its end becomes '?'. Replaces the value of an existing key in place, adds a missing key
  // after the last non-blank line of its section, a missing section at the end of the file, in the
  // file's own line-end style. Nothing changes when the stored value already reads as the new one
  // would, so what a read cannot give back (characters without a CP932 form in a UTF-8 file, the
  // rest of a text longer than a read takes) stays in the file.
  void SetString(std::string_view section, std::string_view key, std::string_view value);

  // The file's bytes with every set applied.
  std::string Serialise() const;

  // The bytes that were parsed.
  const std::string& bytes() const { return bytes_; }
  Encoding encoding() const { return encoding_; }

 private:
  static constexpr std::uint32_t kNotFound = UINT32_MAX;

  struct ParsedSection {
    std::uint32_t nameBegin;
    std::uint32_t nameLength;
    std::uint32_t hash;
    std::uint32_t firstEntry;  // the section's entries are entries_[firstEntry, endEntry)
    std::uint32_t endEntry;
    std::uint32_t insertAt;  // just after the section's last non-blank line
  };
  struct Entry {
    std::uint32_t keyBegin;  // the key, blanks around it not included
    std::uint32_t keyEnd;
    std::uint32_t eq;
    std::uint32_t contentEnd;  // the line's end, before its line end
    std::uint32_t hash;
  };
  // Keys and values added by SetString, in the document's encoding.
  struct AddedEntry {
    std::string key;
    std::string value;
  };
  struct AddedSection {
    std::string name;
    std::vector<AddedEntry> entries;
  };

  void Parse();
  std::string_view Slice(std::uint32_t begin, std::uint32_t end) const;
  std::string_view KeyOf(const Entry& entry) const;
  std::string_view ValueOf(const Entry& entry) const;  // raw, blanks included
  // `name` in the document's encoding, converted into `buffer` when that is needed.
  std::string_view InDocumentEncoding(std::string_view cp932, std::string& buffer) const;
  std::uint32_t FindParsedSection(std::string_view name, std::uint32_t hash) const;
  std::uint32_t FindEntry(const ParsedSection& section, std::string_view key,
                          std::uint32_t hash) const;
  // Sets `raw` to the value of the key, blanks included; false when the key is missing.
  bool FindRaw(SectionRef section, std::string_view key, std::string_view& raw) const;
  // The value as read from `raw`: CP932 `raw` gives a part of it, UTF-8 the part of `buffer`
  // that holds it converted.
  std::string_view ReadValue(std::string_view raw, std::string& buffer) const;
  std::string PrepareValue(std::string_view cp932) const;
  void AppendEntries(std::string& out, const std::vector<AddedEntry>& entries) const;
  void StartLine(std::string& out) const;

  std::string bytes_;
  Encoding encoding_ = Encoding::kCp932;
  std::uint32_t bodyBegin_ = 0;  // after the byte-order mark
  std::string lineEnd_ = "\r\n";
  std::vector<ParsedSection> sections_;
  std::vector<Entry> entries_;
  std::map<std::uint32_t, std::string> replaced_;              // entry index to new value
  std::map<std::uint32_t, std::vector<AddedEntry>> appended_;  // section index to new keys
  std::vector<AddedSection> addedSections_;
};

}  // namespace storage
