// Writing the message area.
#include "ui/message.h"

namespace ui {

using gfx::Corner;

void mymessage(gfx::Drawing& d, std::string_view message1, std::string_view message2,
               std::int16_t mysize) {
  d.setFontSize(mysize);
  d.plotPoint(Corner::Absolute, 7000, 500);
  d.fillBox(Corner::Relative, 0, 0, Corner::Absolute, 15000, 2000, 0);
  d.plotPoint(Corner::Absolute, 7000, 500);
  d.printLine(message1);
  // printLine left the pen at x = 0 on the next line; the second line starts at x = 7000 there.
  d.plotPoint(Corner::Relative, 7000, 0);
  d.printLine(message2);
  d.setFontSize(11);
}

}  // namespace ui
