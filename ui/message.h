// The two-line message area at the top right of the window.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/drawing.h"

namespace ui {

// Clears the area (7000, 500)-(15000, 2000) and writes message1 at its top-left and message2 one
// line lower, both at `mysize` points. Leaves the font at 11 points and the pen after message2.
void mymessage(gfx::Drawing& d, std::string_view message1, std::string_view message2,
               std::int16_t mysize);

}  // namespace ui
