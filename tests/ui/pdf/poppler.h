#pragma once
// What Debian's poppler-utils read from a PDF file: its words with their boxes (pdftotext
// -bbox), its fonts (pdffonts) and its information (pdfinfo). Each tool runs without a shell.

#include <optional>
#include <string>
#include <vector>

namespace pdf_test {

// The standard output of `program arguments...`; nothing when it cannot run or fails.
std::optional<std::string> Run(const std::string& program,
                               const std::vector<std::string>& arguments);

struct Word {
  std::string text;               // UTF-8
  double xMin, yMin, xMax, yMax;  // points from the page's top left
};

struct Page {
  double width = 0;
  double height = 0;
  std::vector<Word> words;
};

// The pages of the file as pdftotext -bbox reads them.
std::vector<Page> Words(const std::string& path);

struct Font {
  std::string name;
  bool embedded = false;
};

std::vector<Font> Fonts(const std::string& path);

// The value of one line "Key: value" of pdfinfo, blanks around it trimmed.
std::string Info(const std::string& path, const std::string& key);

}  // namespace pdf_test
