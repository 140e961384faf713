// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Writes shared.js, the faces, places, names and codes the page's scripts share with the core.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "game/layout.h"
#include "game/texts.h"
#include "gfx/faces.h"
#include "input/codes.h"
#include "input/session.h"
#include "web/canvas_surface.h"

namespace {

constexpr double kPointsPerInch = 72;

// The faces in the order the window tries them, each by both its names, as a CSS font list;
// sans-serif is the browser's own stand-in when none is installed.
std::string faces() {
  std::string list;
  for (const gfx::Face& face : gfx::kWindowFaces)
    for (const std::string_view name : {face.name, face.otherName})
      if (!name.empty()) list.append("\"").append(name).append("\", ");
  return list + "sans-serif";
}

void write(std::FILE* out) {
  const gfx::PixelGrid css(web::kCssDpi, 1);
  std::fprintf(out, "// Written by the build from the game's headers (web/shared_numbers.cpp).\n");
  std::fprintf(out, "export const WINDOW_FACES = '%s';\n", faces().c_str());
  // In CSS pixels: Text1 on whole pixels, as a window places its controls.
  std::fprintf(out,
               "export const TEXT1 = { left: %d, top: %d, width: %d, height: %d, fontSize: %.17g, "
               "name: '%s' };\n",
               css.toWholeLogical(game::kText1Left), css.toWholeLogical(game::kText1Top),
               css.toWholeLogical(game::kText1Width), css.toWholeLogical(game::kText1Height),
               game::kText1FontSize * web::kCssDpi / kPointsPerInch,
               std::string(game::kText1Name).c_str());
  std::fprintf(
      out,
      "export const MESSAGE_AREA = { left: %.17g, top: %.17g, width: %.17g, height: %.17g };\n",
      css.toLogical(feedback::kMessageLeft), css.toLogical(feedback::kMessageTop),
      css.toLogical(feedback::kMessageRight - feedback::kMessageLeft),
      css.toLogical(feedback::kMessageBottom - feedback::kMessageTop));
  // What the canvas covers from the drawing's top-left, in twips (right, bottom) and in CSS pixels
  // at a CSS scale of 1 (width, height); the canvas holds one device pixel more.
  std::fprintf(
      out, "export const DRAWN = { right: %.17g, bottom: %.17g, width: %.17g, height: %.17g };\n",
      static_cast<double>(game::kDrawnRight), static_cast<double>(game::kDrawnBottom),
      css.toLogical(game::kDrawnRight), css.toLogical(game::kDrawnBottom));
  std::fprintf(out, "export const FUNCTION_KEYS = Object.freeze({");
  for (int n = 1; input::functionKeyCode(n) != 0; ++n)
    std::fprintf(out, " F%d: %d,", n, input::functionKeyCode(n));
  std::fprintf(out, " });\n");
  const std::pair<const char*, int> codes[] = {{"F1", input::kKeyF1},
                                               {"F2", input::kKeyF2},
                                               {"F4", input::kKeyF4},
                                               {"ENTER", input::kEnter},
                                               {"BACKSPACE", input::kBackspace},
                                               {"LEFT_BUTTON", input::kLeftButton},
                                               {"RIGHT_BUTTON", input::kRightButton},
                                               {"MIDDLE_BUTTON", input::kMiddleButton},
                                               {"SHIFT_MASK", input::kShiftMask},
                                               {"CTRL_MASK", input::kCtrlMask},
                                               {"ALT_MASK", input::kAltMask}};
  for (const auto& [name, value] : codes) std::fprintf(out, "export const %s = %d;\n", name, value);
}

}  // namespace

int main(int argc, char** argv) {
  std::FILE* out = argc == 2 ? std::fopen(argv[1], "w") : nullptr;
  if (!out) {
    std::fprintf(stderr, "usage: shared_numbers OUTPUT.js\n");
    return 2;
  }
  write(out);
  return std::fclose(out) == 0 ? 0 : 1;
}
