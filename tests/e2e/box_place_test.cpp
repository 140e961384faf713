// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Under a real X server and window manager (see box_place.sh): the help box and the hint box open
// with their drawing area centred over the window's, at the same place every time, through more
// openings than one box serves before it is made anew. Where each box stood is read from the X
// server, not from Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/framed_area.h"
#include "qt/form1.h"

namespace {

constexpr int kOpenings = 260;  // more than the 256 one box serves

QMessageBox* openBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  }
  return nullptr;
}

// Where the open box stands once framed, or nothing after five seconds; the box is closed either
// way, so that a failure cannot leave the test waiting on it.
std::optional<support::Area> placeAndClose() {
  QMessageBox* box = openBox();
  if (!box) return std::nullopt;
  std::optional<support::Area> area;
  // Not asserted here: the box must close first, and the caller finds the missing place.
  (void)QTest::qWaitFor([&] { return (area = support::framedArea(box->winId())).has_value(); },
                        5000);
  box->button(QMessageBox::Ok)->click();
  return area;
}

// The openings in order, as runs of one place: "1: 764,459 373x100; 2-260: 774,499 373x100".
std::string runs(const std::vector<std::optional<support::Area>>& places) {
  std::ostringstream out;
  std::size_t first = 0;
  for (std::size_t i = 1; i <= places.size(); ++i) {
    if (i < places.size() && places[i] == places[first]) continue;
    out << (first ? "; " : "") << first + 1;
    if (i - 1 > first) out << '-' << i;
    const auto& p = places[first];
    if (p) {
      out << ": " << p->x << ',' << p->y << ' ' << p->width << 'x' << p->height;
    } else {
      out << ": not framed";
    }
    first = i;
  }
  return out.str();
}

// Within one pixel of centred over the window's drawing area.
bool centredOver(const support::Area& box, const support::Area& window) {
  return std::abs(2 * box.x + box.width - 2 * window.x - window.width) <= 2 &&
         std::abs(2 * box.y + box.height - 2 * window.y - window.height) <= 2;
}

// The help box, opened with F1, and the hint box, opened with F2 on every tenth opening, open
// centred over the maximised window, each at one place through all the openings.
TEST(BoxPlace, HelpAndHintOpenCentredEveryTime) {
  qt::Form1 form;
  form.setEndProgram([] {});
  form.Form_Load();
  // Maximised by the window manager, and Qt told so: the boxes centre on what Qt knows.
  std::optional<support::Area> window;
  const int screenWidth = form.screen()->availableGeometry().width();
  ASSERT_TRUE(QTest::qWaitFor([&] {
    window = support::framedArea(form.winId());
    const QPoint topLeft = form.mapToGlobal(QPoint(0, 0));
    return window && window->width == screenWidth &&
           *window == support::Area{topLeft.x(), topLeft.y(), form.width(), form.height()};
  })) << "the window was not maximised";
  form.Timer1->stop();

  std::vector<std::optional<support::Area>> help, hint;
  for (int i = 1; i <= kOpenings; ++i) {
    const bool isHint = i % 10 == 0;
    QTimer::singleShot(0, [&] { (isHint ? hint : help).push_back(placeAndClose()); });
    QTest::keyClick(form.Text1, isHint ? Qt::Key_F2 : Qt::Key_F1);
  }
  std::printf("window %d,%d %dx%d\nhelp: %s\nhint: %s\n", window->x, window->y, window->width,
              window->height, runs(help).c_str(), runs(hint).c_str());

  ASSERT_EQ(help.size() + hint.size(), static_cast<std::size_t>(kOpenings));
  for (const auto* places : {&help, &hint}) {
    ASSERT_TRUE(places->front().has_value()) << runs(*places);
    EXPECT_TRUE(centredOver(*places->front(), *window)) << runs(*places);
    EXPECT_EQ(std::count(places->begin(), places->end(), places->front()),
              static_cast<std::ptrdiff_t>(places->size()))
        << runs(*places);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
