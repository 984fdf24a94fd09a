#pragma once
// What Debian's poppler-utils read from a PDF file: its words with their boxes (pdftotext
// -bbox), its fonts (pdffonts), its information (pdfinfo) and its first page as printed in
// grey (pdftoppm). Each tool runs without a shell.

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

// The first page rendered in shades of grey, 0 black to 255 white.
struct Image {
  int width = 0;
  int height = 0;
  double pixelsPerPoint = 1;
  std::vector<unsigned char> pixels;  // row by row from the top left

  // The darkest pixel within `radius` points of the point (x, y), in points from the top left.
  int DarkestNear(double x, double y, double radius) const;
};

std::optional<Image> Rendered(const std::string& path, int dotsPerInch);

}  // namespace pdf_test
