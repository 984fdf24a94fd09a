/*
 * Runs the poppler command line tools on a PDF and turns what they print into values a test can
 * compare. Words, Fonts, Info and Rendered each start one tool through Run and parse its standard
 * output, and a tool that fails gives an empty result. Nothing is kept between calls apart from
 * two compiled patterns. Word boxes and Image::DarkestNear both count in points from the top left,
 * so a position found in the text can be looked up directly in the rendered page.
 */
#include "tests/ui/pdf/poppler.h"

#include <QProcess>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

namespace pdf_test {
namespace {

// Decodes in a single pass, so "&amp;lt;" becomes the text "&lt;" and is not decoded again to "<".
// An entity not listed here is kept as written.
std::string Unescaped(const std::string& html) {
  std::string text;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] != '&') {
      text += html[i];
      continue;
    }
    const std::size_t end = html.find(';', i);
    const std::string entity = html.substr(i + 1, end - i - 1);
    if (entity == "amp")
      text += '&';
    else if (entity == "lt")
      text += '<';
    else if (entity == "gt")
      text += '>';
    else if (entity == "quot")
      text += '"';
    else if (entity == "apos" || entity == "#39")
      text += '\'';
    else
      text += "&" + entity + ";";
    i = end;
  }
  return text;
}

}  // namespace

// Arguments go to the program as a list, so a path with blanks stays one argument. A program that
// cannot start, runs past 30 seconds, crashes or exits with a code other than 0 gives nothing.
std::optional<std::string> Run(const std::string& program,
                               const std::vector<std::string>& arguments) {
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  QProcess process;
  process.start(QString::fromStdString(program), args);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return std::nullopt;
  }
  // The conversion keeps zero bytes, which the binary image read by Rendered needs.
  return process.readAllStandardOutput().toStdString();
}

std::vector<Page> Words(const std::string& path) {
  std::vector<Page> pages;
  const auto html = Run("pdftotext", {"-bbox", path, "-"});
  if (!html) return pages;
  static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">(.*)</word>)re");
  std::istringstream in(*html);
  // A page line opens a new page and the word lines after it go to that page. A word seen before
  // any page is dropped.
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, page)) {
      pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
    } else if (std::regex_search(line, m, word) && !pages.empty()) {
      pages.back().words.push_back(
          {Unescaped(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
  }
  return pages;
}

std::vector<Font> Fonts(const std::string& path) {
  std::vector<Font> fonts;
  const auto table = Run("pdffonts", {path});
  if (!table) return fonts;
  // name type encoding emb sub uni object ID, after two heading lines; the type can hold
  // blanks ("CID TrueType"), so the flags are read from the end.
  std::istringstream in(*table);
  std::string line;
  // Skips the two heading lines.
  std::getline(in, line);
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<std::string> f;
    for (std::string field; fields >> field;) f.push_back(field);
    if (f.size() < 7) continue;
    // Counted from the end, the fields are two for the object ID, then uni, sub and emb, so emb is
    // fifth from last. A row with "CID TrueType" has nine fields and its emb is at index 4.
    fonts.push_back({f.front(), f[f.size() - 5] == "yes"});
  }
  return fonts;
}

std::string Info(const std::string& path, const std::string& key) {
  const auto info = Run("pdfinfo", {path});
  if (!info) return {};
  std::istringstream in(*info);
  for (std::string line; std::getline(in, line);) {
    // The key must start the line and be followed by its colon, so "Page" does not match "Pages:".
    // A missing key and an empty value both give an empty string.
    if (line.rfind(key + ":", 0) != 0) continue;
    const std::size_t start = line.find_first_not_of(' ', key.size() + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

// The edges are rounded outwards so that partly covered pixels count: at 2 pixels per point, x =
// 10 with radius 1 covers columns 18 to 22. The area is clipped to the image, and one wholly
// outside it gives 255, the same as white paper.
int Image::DarkestNear(double x, double y, double radius) const {
  const int left = std::max(0, static_cast<int>(std::floor((x - radius) * pixelsPerPoint)));
  const int right = std::min(width - 1, static_cast<int>(std::ceil((x + radius) * pixelsPerPoint)));
  const int top = std::max(0, static_cast<int>(std::floor((y - radius) * pixelsPerPoint)));
  const int bottom =
      std::min(height - 1, static_cast<int>(std::ceil((y + radius) * pixelsPerPoint)));
  int darkest = 255;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      darkest = std::min<int>(darkest, pixels[static_cast<std::size_t>(row * width + column)]);
    }
  }
  return darkest;
}

std::optional<Image> Rendered(const std::string& path, int dotsPerInch) {
  // A binary PGM on the standard output: "P5", width, height, 255, one blank, the pixels.
  const auto pgm =
      Run("pdftoppm", {"-gray", "-singlefile", "-r", std::to_string(dotsPerInch), path});
  if (!pgm) return std::nullopt;
  std::istringstream header(*pgm);
  std::string magic;
  Image image;
  int maximum = 0;
  header >> magic >> image.width >> image.height >> maximum;
  if (!header || magic != "P5" || maximum != 255 || image.width <= 0 || image.height <= 0) {
    return std::nullopt;
  }
  // Reading the maximum stops at the blank after it, so one more byte leads to the first pixel.
  // Skipping all blanks instead could swallow pixels whose values look like blanks.
  const auto start = static_cast<std::size_t>(header.tellg()) + 1;
  const auto size = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  // Checked before copying, since output cut short would make the range run past its end.
  if (pgm->size() < start + size) return std::nullopt;
  image.pixels.assign(pgm->begin() + static_cast<std::ptrdiff_t>(start),
                      pgm->begin() + static_cast<std::ptrdiff_t>(start + size));
  // A point is 1/72 inch, so 144 dots per inch give 2 pixels per point.
  image.pixelsPerPoint = dotsPerInch / 72.0;
  return image;
}

}  // namespace pdf_test
