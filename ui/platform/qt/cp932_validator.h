#pragma once
// The check of what an edit takes: text that code page 932 can hold, within the edit's byte
// limit. Refused input (typed or pasted) changes nothing in the edit, and a short tooltip at the
// edit says why, so that nothing typed vanishes without a word.

#include <QString>
#include <QValidator>

#include <optional>

namespace platform_detail {

class Cp932Validator final : public QValidator {
 public:
  // `byteLimit` CP932 bytes at most; 0 for no limit. The parent is the edit it checks.
  Cp932Validator(int byteLimit, QObject* parent) : QValidator(parent), byteLimit_(byteLimit) {}

  State validate(QString& input, int& position) const override;

 private:
  int byteLimit_;
};

// Why an edit refuses `text`, in Japanese, or nothing when it takes it.
std::optional<QString> RefusalOf(const QString& text, int byteLimit);

}  // namespace platform_detail
