// Urea: urea synthesis in isolated hepatocytes.
#include <QApplication>

#include "program.h"
#include "urea1.h"
#include "urea_state.h"

int main(int argc, char** argv) {
  urea::UreaState state;
  urea::Urea1* form = nullptr;
  const int status = ombrelle::runProgram(argc, argv, "Urea", [&] {
    form = new urea::Urea1(state);
    // The form goes before the application does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&form] {
      delete form;
      form = nullptr;
    });
    form->showForm();
  });
  return status;
}
