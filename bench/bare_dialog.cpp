// The yardstick for start-up time and memory: a bare Qt Widgets dialog with one label and one
// button, shown as soon as the application exists.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("bare dialog"));
  dialog.setFixedSize(284, 294);
  auto* label = new QLabel(QStringLiteral("label"), &dialog);
  label->move(10, 10);
  auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
  button->move(10, 40);
  QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
  return dialog.exec();
}
