// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window: its properties, controls and event wiring.
#include "qt/form1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include "game/layout.h"
#include "game/texts.h"
#include "qt/centred_box.h"
#include "qt/desktop_identity.h"
#include "qt/key_codes.h"
#include "qt/window_font.h"

namespace qt {

namespace {

constexpr int kBoxOpenings = 256;  // openings of one help or hint box before it is made anew

// Twips to the pixels of `screen`; without one, a plain screen's.
gfx::PixelGrid gridOf(const QScreen* screen) {
  if (!screen) return gfx::PixelGrid(96, 1);
  return gfx::PixelGrid(screen->logicalDotsPerInchX(), screen->devicePixelRatio());
}

// The logical pixels that hold every device pixel of `b`.
QRect logicalRect(const gfx::PixelBox& b, double ratio) {
  return QRectF(QPointF(b.left, b.top) / ratio, QSizeF(b.width(), b.height()) / ratio)
      .toAlignedRect();
}

// The font the help box had before Text1's font became the application's default font: the
// desktop's own, which the help box keeps.
const QFont& desktopBoxFont() {
  static const QFont font = [] {
    const QFont desktop = QApplication::font("QMessageBox");
    QApplication::setFont(qt::windowFont(game::kText1FontSize));
    return desktop;
  }();
  return font;
}

// Text1 lays itself out as it is made, in the application's default font and in its window's
// font. Made with the desktop's default font, it would have Qt look up a font the window never
// shows, at a cost of millions of instructions; with Text1's own font as the default and the
// window's font set first, every font it is laid out in is one the window shows anyway.
TickedLineEdit* newText1(QWidget* window) {
  (void)desktopBoxFont();
  window->setFont(qt::windowFont(gfx::kDesignFontSize));
  return new TickedLineEdit(window);
}

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent),
      Text1(newText1(this)),
      Timer1(new QTimer(this)),
      surface_(game::kDrawnRight, game::kDrawnBottom, gridOf(screen()), text_),
      session_(surface_, *this),
      messageLabel_(new MessageLabel(this)),
      endProgram_([this] {
        hide();
        QCoreApplication::exit(0);
      }) {
  installAccessibleWindow();  // before the title change asks for the window's interface
  setWindowTitle(qs(game::kTitle));
  setWindowIcon(gameIcon());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);

  const QSize size(pixels(game::kCreationWidth), pixels(game::kCreationHeight));
  // Centred by its drawing area: setGeometry places the area inside the frame, where move
  // would place the frame and leave the area low by the height of the title bar.
  if (QScreen* s = screen()) {
    setGeometry(QRect(s->availableGeometry().center() - QRect(QPoint(), size).center(), size));
  } else {
    resize(size);
  }

  Text1->setFont(qt::windowFont(game::kText1FontSize));
  Text1->setFrame(false);
  QPalette boxColours = Text1->palette();
  boxColours.setColor(QPalette::Base, Qt::black);
  boxColours.setColor(QPalette::Text, Qt::white);
  Text1->setPalette(boxColours);
  Text1->setAccessibleName(qs(game::kText1Name));
  // The caret blinks with the ticks, not on a timer of its own.
  QApplication::setCursorFlashTime(0);
  Text1->installEventFilter(this);
  Text1->setFocus();
  placeControls();

  surface_.setFlushHandler(
      [this](const gfx::PixelBox& b) { repaint(logicalRect(b, surface_.grid().ratio())); });
  // The blink keeps time to the millisecond: a coarse timer may slip by a twentieth of its period.
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::placeControls() {
  Text1->setGeometry(pixels(game::kText1Left), pixels(game::kText1Top), pixels(game::kText1Width),
                     pixels(game::kText1Height));
  messageLabel_->setGeometry(pixels(feedback::kMessageLeft), pixels(feedback::kMessageTop),
                             pixels(feedback::kMessageRight - feedback::kMessageLeft),
                             pixels(feedback::kMessageBottom - feedback::kMessageTop));
}

void Form1::Form_Load() { respond(session_.Form_Load()); }

void Form1::Timer1_Timer() {
  const input::Response response = session_.Timer1_Timer();
  Text1->setCaretShown(!Text1->caretShown());
  respond(response);
}

void Form1::choosePattern(int n) { respond(session_.choose(n)); }

QRect Form1::onScreen(double left, double top, double right, double bottom) const {
  const QPoint topLeft(qRound(toPixels(left)), qRound(toPixels(top)));
  const QPoint bottomRight(qRound(toPixels(right)), qRound(toPixels(bottom)));
  return QRect(topLeft, bottomRight - QPoint(1, 1)).translated(mapToGlobal(QPoint(0, 0)));
}

// The screen a window is on tells its DPI when it changes; the window tells of a new screen.
void Form1::followScreen() {
  QScreen* s = screen();
  disconnect(screenDpi_);
  if (s) screenDpi_ = connect(s, &QScreen::logicalDotsPerInchChanged, this, &Form1::followScreen);
  const gfx::PixelGrid grid = gridOf(s), drawn = surface_.grid();
  if (grid.dpi() != drawn.dpi() || grid.ratio() != drawn.ratio()) setPixelGrid(grid);
}

// Drawn anew rather than stretched: at the new scale, edges fall on whole device pixels and texts
// are rasterised for it.
void Form1::setPixelGrid(const gfx::PixelGrid& grid) {
  surface_.setGrid(grid);
  session_.redraw();
  (void)surface_.takeDirty();
  placeControls();
  update();
}

void Form1::maximise() { setWindowState(windowState() | Qt::WindowMaximized); }

void Form1::beep() { QApplication::beep(); }

void Form1::startTimer(int milliseconds) { Timer1->start(milliseconds); }

void Form1::stopTimer() {
  Timer1->stop();
  Text1->setCaretShown(true);  // no tick will show it again
}

std::string Form1::text1() const { return Text1->text().toStdString(); }

void Form1::setText1(std::string_view text) { Text1->setText(qs(text)); }

// One box serves many openings: a new box each time leaves about 2 kB behind in the platform's
// window bookkeeping. But each activation of the same box window leaves Qt a connection of some
// 90 bytes that it frees only with the window, so after kBoxOpenings openings the box is made
// anew. It is made at the first opening, not at start-up.
void Form1::messageBox(std::string_view title, std::string_view text) {
  if (!box_) {
    box_ = new CentredBox(this);
    box_->setFont(desktopBoxFont());
    box_->setTextFormat(Qt::PlainText);
    box_->setIcon(QMessageBox::NoIcon);
    box_->setStandardButtons(QMessageBox::Ok);
    box_->setWindowModality(Qt::ApplicationModal);
  }
  box_->setWindowTitle(qs(title));
  // The lines are joined by carriage returns; a label breaks lines only at line feeds.
  box_->setText(qs(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  box_->exec();
  if (++boxOpenings_ % kBoxOpenings == 0) {
    box_->deleteLater();
    box_ = nullptr;
  }
}

// The image's whole logical pixels hold everything drawn; past them all is black.
void Form1::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect r = event->rect();
  const double ratio = surface_.grid().ratio();
  const QRect image(0, 0, static_cast<int>(surface_.width() / ratio),
                    static_cast<int>(surface_.height() / ratio));
  for (const QRect& past : QRegion(r).subtracted(image)) painter.fillRect(past, Qt::black);
  const QRect drawn = r & image;
  if (drawn.isEmpty()) return;
  painter.drawImage(QRectF(drawn), imageOf(surface_.pixels(), surface_.grid()),
                    QRectF(QPointF(drawn.topLeft()) * ratio, QSizeF(drawn.size()) * ratio));
}

void Form1::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  respond(session_.Form_MouseDown(mouseButton(event->button()), shiftState(event->modifiers()),
                                  static_cast<float>(toTwips(p.x())),
                                  static_cast<float>(toTwips(p.y()))));
}

// Keys come here from the text box too, when it leaves them unused; those were handled already.
void Form1::keyPressEvent(QKeyEvent* event) {
  if (focusWidget() == Text1 || !handleKey(*event, false)) QWidget::keyPressEvent(event);
}

// The window has a screen of its own once it is shown.
void Form1::showEvent(QShowEvent* event) {
  connect(windowHandle(), &QWindow::screenChanged, this, &Form1::followScreen,
          Qt::UniqueConnection);
  followScreen();
  QWidget::showEvent(event);
}

// Key preview: every key reaches the window's key-down handler before the text box sees it.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    return handleKey(*static_cast<QKeyEvent*>(event), true);
  }
  return QWidget::eventFilter(watched, event);
}

bool Form1::handleKey(const QKeyEvent& event, bool typedIntoText1) {
  // As with any text box, a key shows the caret at once.
  if (typedIntoText1) Text1->setCaretShown(true);
  input::Response response = session_.Form_KeyDown(keyCode(event), shiftState(event.modifiers()));
  respond(response);
  if (!response.ended && typedIntoText1) {
    if (const auto ascii = keyAscii(event)) {
      response = session_.text1_KeyPress(*ascii);
      respond(response);
    }
  }
  return response.ended;
}

void Form1::respond(const input::Response& response) {
  showDrawn();
  if (response.announcement) messageLabel_->announce(qs(*response.announcement));
  announceFrameChanges(*this);
  if (response.ended) endProgram_();
}

void Form1::showDrawn() {
  const gfx::PixelBox drawn = surface_.takeDirty();
  if (!drawn.empty()) update(logicalRect(drawn, surface_.grid().ratio()));
}

}  // namespace qt
