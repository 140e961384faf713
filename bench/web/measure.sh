#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Every figure of the browser edition in one go, beside the web floor in one headless Chromium:
#   navigation to the first complete frame and the site's gzip size (../shared/perf/web/webtime.py);
#   put-down plus take-off, a tick, a key to the canvas showing it against the floor's key echo,
#   and the JavaScript heap plus WebAssembly memory after 10000 moves (page_bench.py);
#   a redraw at a new scale on a large screen, and the memory after 10000 moves and 200 scales
#   (viewport_bench.py).
# Usage, from the project's root after make web: bash bench/web/measure.sh [SITE_DIR]
set -eu
site=$(readlink -f "${1:-build-web/site}")
perf=${PERF_DIR:-$(dirname "$0")/../../../shared/perf}
here=$(dirname "$0")

echo "== first frame and size against the web floor (medians of 15)"
if [ -x "$perf/web/webtime.py" ]; then
  /usr/bin/python3 "$perf/web/webtime.py" "$site" 15 | tail -n 4
else
  echo "(no $perf/web/webtime.py here: set PERF_DIR)"
fi

echo "== the page at work"
if [ -d "$perf/web" ]; then
  /usr/bin/python3 "$here/page_bench.py" "$site" "$perf/web"
else
  echo "(no $perf/web here: set PERF_DIR)"
fi

echo "== the page at other scales"
/usr/bin/python3 "$here/viewport_bench.py" "$site"
