#pragma once
// Conversion between code page 932 and UTF-8 at the program's boundaries (glibc iconv "CP932").

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace cp932 {

// Why the converter cannot be had (iconv_open's error, such as EINVAL where the system lacks the
// CP932 tables); empty when it works. Without it, ToUtf8 still shows the characters that have one
// Unicode form each (from the table the literals are built with), FromUtf8 refuses every text with
// a character beyond ASCII, and whatever keeps texts (the character file) must refuse to work.
std::error_code ConverterError();

// UTF-8 of CP932 text; each byte sequence that is no CP932 character becomes U+FFFD.
std::string ToUtf8(std::string_view cp932);

// CP932 of UTF-8 text, or nothing when a character has no CP932 form or the UTF-8 is malformed.
std::optional<std::string> FromUtf8(std::string_view utf8);

// CP932 of UTF-8 text, each character without a CP932 form (and each malformed sequence) as '?'.
std::string FromUtf8Lossy(std::string_view utf8);

}  // namespace cp932
