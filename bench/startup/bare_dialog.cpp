// The barest Qt dialog program: what any Qt Widgets window costs to start.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  QLabel label(QStringLiteral("bare"), &dialog);
  dialog.exec();
  return 0;
}
