/*
 * Lays the sheet out on a QPdfWriter, paints that layout on the same writer and hands over the
 * finished bytes. Sharing the writer keeps the resolution and font metrics of measuring and
 * drawing alike. Draw decides no positions beyond aligning each text in its box; it scales the
 * layout's points to device units.
 */
#include "ui/pdf/sheet_pdf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include "ui/pdf/qt/page.h"

namespace sheet_pdf {
namespace {

using sheet_pdf_detail::FontOf;

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Draw(QPainter& painter, const QPdfWriter& writer, const PageLayout& layout) {
  const double k = sheet_pdf_detail::UnitsPerPoint(writer);
  const auto rect = [k](const Rect& r) {
    return QRectF(r.x * k, r.y * k, r.width * k, r.height * k);
  };
  // Shades come first, then lines, then texts, as later painting covers earlier.
  painter.setPen(Qt::NoPen);
  for (const Rect& shade : layout.shades) painter.fillRect(rect(shade), QColor(0xEE, 0xEE, 0xEE));
  for (const Rect& shade : layout.darkShades) {
    painter.fillRect(rect(shade), QColor(0xD8, 0xD8, 0xD8));
  }
  for (const Line& line : layout.lines) {
    // Flat caps end a line exactly at its coordinates, without half a pen width added.
    painter.setPen(QPen(line.light ? QColor(0x99, 0x99, 0x99) : QColor(Qt::black), line.width * k,
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(line.x1 * k, line.y1 * k), QPointF(line.x2 * k, line.y2 * k));
  }
  // The last line may have left a grey pen.
  painter.setPen(Qt::black);
  for (const TextBox& t : layout.texts) {
    const QFont font = FontOf(t.pointSize, t.bold, t.stretch);
    painter.setFont(font);
    double x = t.box.x;
    // A text 30 wide in a box of 80 moves right by 50, or by 25 when centred.
    if (t.align == Align::kRight) x += t.box.width - t.advance;
    if (t.align == Align::kCenter) x += (t.box.width - t.advance) / 2;
    // drawText takes the baseline, not the top; the ascent is already in device units, so only the
    // box's y is scaled.
    const double baseline = t.box.y * k + QFontMetricsF(font, &writer).ascent();
    painter.drawText(QPointF(x * k, baseline), FromUtf8(t.text));
  }
}

}  // namespace

std::error_code WriteSheetPdf(const sheet_print::SheetContent& content, std::string& bytes) {
  // Cleared first, so that both error returns leave it empty.
  bytes.clear();
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope destroys the painter, then the writer, before the buffer's bytes are read.
    QPdfWriter writer(&buffer);
    sheet_pdf_detail::SetUpPage(writer);
    writer.setTitle(FromUtf8(content.name.value.text));
    writer.setCreator(FromUtf8(content.program));
    const PageLayout layout = sheet_pdf_detail::LayOutOn(writer, content);
    QPainter painter;
    if (!painter.begin(&writer)) return std::make_error_code(std::errc::io_error);
    Draw(painter, writer, layout);
    if (!painter.end()) return std::make_error_code(std::errc::io_error);
  }
  bytes.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
  return {};
}

}  // namespace sheet_pdf
