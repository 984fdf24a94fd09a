#include "ui/platform/qt/cp932_validator.h"

#include <QLineEdit>
#include <QToolTip>

#include "ui/platform/qt/qt_support.h"

namespace platform_detail {

namespace {

constexpr int kToolTipMilliseconds = 5000;

// The first character (a whole code point) that code page 932 cannot hold.
std::optional<QString> FirstUnmappable(const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    if (!ToCp932(character)) return character;
    i += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> RefusalOf(const QString& text, int byteLimit) {
  const std::optional<std::string> bytes = ToCp932(text);
  if (!bytes) {
    const QString character = FirstUnmappable(text).value_or(QString());
    return QStringLiteral("「%1」はキャラクタファイルに保存できない文字のため、入力できません。")
        .arg(character);
  }
  if (byteLimit > 0 && bytes->size() > static_cast<std::size_t>(byteLimit)) {
    return QStringLiteral("長すぎるため入力できません。ここには半角%1文字（全角%2文字）までです。")
        .arg(byteLimit)
        .arg(byteLimit / 2);
  }
  return std::nullopt;
}

QValidator::State Cp932Validator::validate(QString& input, int& /*position*/) const {
  const std::optional<QString> refusal = RefusalOf(input, byteLimit_);
  if (!refusal) return Acceptable;
  // Said only to the player at the edit; a refresh writing the record into it is no input.
  if (auto* edit = qobject_cast<QLineEdit*>(parent()); edit != nullptr && edit->hasFocus()) {
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), *refusal, edit, QRect(),
                       kToolTipMilliseconds);
  }
  return Invalid;  // nothing of it goes in: neither a text cut short nor one changed
}

}  // namespace platform_detail
