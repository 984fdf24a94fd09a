#include "cp932/codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cp932/bytes.h"
#include "cp932/literal.h"

namespace cp932 {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

class Converter {
 public:
  Converter(const char* to, const char* from)
      : cd_(iconv_open(to, from)), error_(ok() ? 0 : errno) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  int error() const { return error_; }

  // Converts the longest convertible run at the front of `in`, appending to `out`, and returns
  // the number of input bytes consumed. Fewer than in.size() means the next sequence failed.
  std::size_t Convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[1024];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) break;
    }
    return in.size() - inLeft;
  }

 private:
  iconv_t cd_;
  int error_;
};

Converter& Decoder() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

Converter& Encoder() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

// The UTF-8 of the CP932 character at the front of `text` from the literals' table, consumed;
// U+FFFD for a sequence that the table does not hold.
void DecodeByTable(std::string_view& text, std::string& out) {
  struct Entry {
    std::uint16_t code;
    std::uint16_t unicode;
  };
  static const std::vector<Entry> byCode = [] {
    std::vector<Entry> entries;
    entries.reserve(std::size(detail::kMappings));
    for (const detail::Mapping& m : detail::kMappings) entries.push_back({m.code, m.unicode});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.code < b.code; });
    return entries;
  }();
  const std::size_t length = CharLength(text, 0);
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto code = static_cast<std::uint16_t>(
      length == 1 ? lead : lead << 8 | static_cast<unsigned char>(text[1]));
  text.remove_prefix(length);
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
    return;
  }
  const auto found = std::lower_bound(byCode.begin(), byCode.end(), code,
                                      [](const Entry& e, std::uint16_t c) { return e.code < c; });
  if (found == byCode.end() || found->code != code) {
    out.append(kReplacementUtf8);
    return;
  }
  const std::uint16_t u = found->unicode;
  if (u < 0x800) {
    out.push_back(static_cast<char>(0xC0 | u >> 6));
  } else {
    out.push_back(static_cast<char>(0xE0 | u >> 12));
    out.push_back(static_cast<char>(0x80 | (u >> 6 & 0x3F)));
  }
  out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
}

// Length of the UTF-8 sequence at the front of `text` (1 for a stray byte).
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
  }
  std::size_t valid = 1;
  while (valid < length && valid < text.size() &&
         (static_cast<unsigned char>(text[valid]) & 0xC0) == 0x80) {
    ++valid;
  }
  return valid;
}

// Encodes UTF-8 to CP932; each failing sequence is replaced by `replacement`, or ends the
// conversion with false when there is none.
bool Encode(std::string_view utf8, std::string& out, std::optional<char> replacement) {
  Converter& encoder = Encoder();
  while (!utf8.empty()) {
    if (encoder.ok()) {
      utf8.remove_prefix(encoder.Convert(utf8, out));
      if (utf8.empty()) break;
    } else if (static_cast<unsigned char>(utf8[0]) < 0x80) {
      out.push_back(utf8[0]);  // without a codec, ASCII is still ASCII
      utf8.remove_prefix(1);
      continue;
    }
    if (!replacement) return false;
    out.push_back(*replacement);
    utf8.remove_prefix(Utf8SequenceLength(utf8));
  }
  return true;
}

}  // namespace

std::error_code ConverterError() {
  if (const int error = Decoder().error()) return {error, std::system_category()};
  if (const int error = Encoder().error()) return {error, std::system_category()};
  return {};
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 2);
  Converter& decoder = Decoder();
  while (!text.empty()) {
    if (!decoder.ok()) {
      DecodeByTable(text, out);
      continue;
    }
    text.remove_prefix(decoder.Convert(text, out));
    if (text.empty()) break;
    out.append(kReplacementUtf8);
    text.remove_prefix(CharLength(text, 0));
  }
  return out;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  if (!Encode(utf8, out, std::nullopt)) return std::nullopt;
  return out;
}

std::string FromUtf8Lossy(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  Encode(utf8, out, '?');
  return out;
}

}  // namespace cp932
