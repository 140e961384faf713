// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game's session as the page runs it, for the entry points that read it.
#pragma once

#include "input/session.h"

namespace web {

// The page's session once the load event has come; null before.
const input::Session* pageSession();

}  // namespace web
