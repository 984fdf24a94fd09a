#pragma once
// Qt-side helpers of the platform: CP932 text to and from QString, the dialog font and its
// units, icons, the windowing system.

#include <QByteArray>
#include <QFont>
#include <QIcon>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class QWidget;
struct IconResource;

namespace platform_detail {

// The bytes of a QByteArray, without a copy; valid while it lives unchanged.
inline std::string_view BytesOf(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString FromCp932(std::string_view text);
QString FromUtf8(std::string_view text);
// The CP932 form of a text; U+FFFD (shown for bytes that were no CP932 character) becomes '?'.
// Nothing when a character has no CP932 form.
std::optional<std::string> ToCp932(const QString& text);
std::string ToCp932Lossy(const QString& text);

// The font of a template, with the program's substitutes for fonts the system lacks.
QFont DialogFont(std::string_view family, int pointSize);

// Dialog base units of a font, as the dialog manager computes them.
struct DialogUnits {
  int baseX;
  int baseY;
  int X(int units) const;
  int Y(int units) const;
};
DialogUnits DialogUnitsOf(const QFont& font);

QIcon MakeIcon(const IconResource& icon);

// Whether the program runs as a native Wayland client.
bool OnWayland();

// Unmaps a shown window and maps it again, active: on Wayland the one way back from a minimise.
void MapAnew(QWidget& window);

// Registers font substitutes, the Japanese texts of Qt's own dialogs, and the application's
// identity; called once the Qt application exists.
void SetUpApplication();

}  // namespace platform_detail
