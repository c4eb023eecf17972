/*
 * Builds the application and runs InitInstance; the exit code is 0.
 */
#include "ui/calculator_app.h"

int main(int argc, char** argv) {
  tolmira::ui::CCalculatorApp app(argc, argv);
  app.InitInstance();
  return 0;
}
