// The program: one window, loaded, then the event loop until the window closes or the player quits.
#include <QApplication>

#include "app/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  app::Form1 form;
  form.Form_Load();
  return QApplication::exec();
}
