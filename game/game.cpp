// The window procedures that only pass on to the feedback drawing.
#include "game/game.h"

#include "ui/cursor.h"
#include "ui/message.h"

namespace game {

void Game::Timer1_Timer() { ui::Timer1_Timer(drawing_, s_.geo, s_.blink); }

void Game::カーソル消去() { ui::カーソル消去(drawing_, s_.geo); }

void Game::mymessage(std::string_view message1, std::string_view message2, std::int16_t mysize) {
  ui::mymessage(drawing_, message1, message2, mysize);
}

}  // namespace game
