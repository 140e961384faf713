# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test headless (plus one sanitizer run).
# make build: build only.  make package: the Debian package, build/radamio_<version>_<arch>.deb.
# make screenshot: docs/screenshot.png, taken from the game itself under its own X server.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CONFIGURE = -DRADAMIO_WERROR=ON

.PHONY: run test build deps release asan package screenshot check-display

run: check-display deps release
	./build/radamio

test: deps release asan
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L unit

build: release

deps:
	@scripts/install-deps.sh

release:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release $(CONFIGURE) -DRADAMIO_BENCH=ON
	cmake --build build -j $(JOBS)

asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug $(CONFIGURE) -DRADAMIO_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

package: deps release
	cd build && cpack -G DEB

screenshot: deps release
	bash scripts/screenshot.sh build/radamio docs/screenshot.png

check-display:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "ラダミオ needs a desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2; exit 1; fi
