// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// One sequence of six patterns that fills the frame from a fresh start.
#pragma once

#include <vector>

namespace support {

// 4, 10, 14, 10, 6, 16. Cursors before each: (1, 1), (1, 3), (3, 2), (4, 3), (6, 1), (6, 2); the
// sixth board leaves the cursor on (6, 2).
inline const std::vector<int> kFullGame = {4, 10, 14, 10, 6, 16};

}  // namespace support
