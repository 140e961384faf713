// Drawing and erasing the cursor bar.
#include "ui/cursor.h"

#include "gfx/checked.h"

namespace ui {

namespace {

using gfx::add;
using gfx::mul;
using gfx::sub;

// The bar is set in by a third of the frame margin from the cell's top-left corner, so its
// corners are fractional twips: (3759 1/3, 559 1/3) to (4081 1/3, 587 1/3) for cell (1, 1).
void drawBar(gfx::Drawing& d, const gfx::Geometry& g, int colour) {
  const float spa = g.spa;
  const float spa0 = g.spa0;
  const float x = static_cast<float>(add(mul(g.xp, g.mas), g.sx0)) + spa0 / 3.0f;
  const float y =
      (static_cast<float>(sub(add(mul(g.yp, g.mas), g.sy0), g.mas)) + spa / 2.0f) + spa0 / 3.0f;
  const float width = sub(sub(g.mas, g.spa), g.spa0);
  const float height = spa0 + spa / 2.0f;
  d.fillBox(gfx::Corner::Absolute, x, y, gfx::Corner::Relative, width, height, colour);
}

}  // namespace

void Timer1_Timer(gfx::Drawing& d, const gfx::Geometry& g, std::int16_t& blink) {
  blink = blink == 15 ? 0 : 15;
  drawBar(d, g, blink);
  d.refresh();
}

void カーソル消去(gfx::Drawing& d, const gfx::Geometry& g) { drawBar(d, g, 0); }

}  // namespace ui
