# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test headless, the unit tests again under
#   the sanitizers and the core's under valgrind.
# make build: build only.  make package: the Debian package, build/radamio_<version>_<arch>.deb.
# make screenshot: docs/screenshot.png, taken from the game itself under its own X server.
# make fuzz [FUZZ_SECONDS=600]: the input fuzzer for that long (make test runs it for 30 s).
# make memcheck: the unit tests under valgrind's memcheck, in build-memcheck/ (make test runs the
#   core's).
# make wasm-test: the core's unit tests and the fuzzer's seeds as WebAssembly under Node.js, in
#   build-web/ (make test runs them too).
# make format: formats every C and C++ file with clang-format (make test fails on one that is not).
# make golden: writes tests/golden/*.txt from what the game draws now, and shows what changed:
#   golden files are never edited by hand; their diff is read before it is committed.
# make web: the browser edition, a static site in build-web/site.
# make web-run [WEB_PORT=8000]: builds it and serves it on 127.0.0.1.
# make windows: the Windows edition, build-win/radamio.exe.  make windows-zip: it zipped for handing
# out, build-win/radamio-<version>-windows-x64.zip.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# What make memcheck builds in build-memcheck/, and the label of the tests it runs there.
MEMCHECK_TARGETS ?= all
MEMCHECK_LABEL ?= unit
CONFIGURE = -DRADAMIO_WERROR=ON
FUZZ_SECONDS ?= 600
WEB_PORT ?= 8000

.PHONY: run test build deps release asan fuzz fuzz-build fuzz-run memcheck memcheck-build \
	memcheck-run package screenshot page-screenshots check-display web web-build web-run wasm-test \
	golden format windows windows-zip

run: check-display deps release
	./build/radamio

# The browser tests in build/ hold the page in build-web/site against the desktop's drawing, and
# the Windows tests in build-win/ the .exe against it. Under valgrind only the core's tests run
# here: the Qt tests would add minutes, most of them building their tree, and make memcheck runs
# them.
test: MEMCHECK_TARGETS = core_tests
test: MEMCHECK_LABEL = core
test: deps web-build release asan memcheck-build fuzz-build windows
	cmake --build build-win -j $(JOBS)
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L unit
	$(MAKE) --no-print-directory memcheck-run MEMCHECK_LABEL=$(MEMCHECK_LABEL)
	cd build-web && ctest --output-on-failure
	cd build-win && ctest --output-on-failure
	$(MAKE) --no-print-directory fuzz-run FUZZ_SECONDS=30

build: release

deps:
	@scripts/install-deps.sh

release:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release $(CONFIGURE) -DRADAMIO_BENCH=ON \
	  -DRADAMIO_HARDENING=ON
	cmake --build build -j $(JOBS)

asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug $(CONFIGURE) -DRADAMIO_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

# The WebAssembly build: the core with Debian's clang for wasm32-wasi, the page's module and site,
# and the core's tests under Node.js, which compare their results with the release build's
# core_tests.
web: deps web-build

web-build:
	cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake -DCMAKE_BUILD_TYPE=MinSizeRel \
	  $(CONFIGURE)
	cmake --build build-web -j $(JOBS)

web-run: web
	/usr/bin/python3 scripts/serve_web.py build-web/site $(WEB_PORT)

wasm-test: deps release web-build
	cd build-web && ctest --output-on-failure

# Cross-built with mingw-w64. Its tests, built by make test, run under wine and compare with the
# desktop edition in build/.
windows: deps
	cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
	  $(CONFIGURE) -DRADAMIO_BENCH=ON -DRADAMIO_DESKTOP_BUILD=$(CURDIR)/build
	cmake --build build-win -j $(JOBS) --target radamio

windows-zip: windows
	cmake --build build-win --target windows_zip

# The fuzzer builds the core alone with clang; what it finds new goes to build-fuzz/corpus, the
# seeds in fuzz/seeds stay as they are.
fuzz: deps fuzz-build fuzz-run

fuzz-build:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADAMIO_FUZZ=ON \
	  -DBUILD_TESTING=OFF $(CONFIGURE)
	cmake --build build-fuzz -j $(JOBS)

fuzz-run:
	mkdir -p build-fuzz/corpus
	build-fuzz/fuzz/radamio_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -timeout=10 build-fuzz/corpus fuzz/seeds

# Debug information, optimised like the release, and no sanitizer: valgrind brings its own. The
# tree runs every unit test program under valgrind (tests/CMakeLists.txt says how).
memcheck: deps memcheck-build memcheck-run

memcheck-build:
	cmake -S . -B build-memcheck -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE) \
	  -DRADAMIO_MEMCHECK=ON
	cmake --build build-memcheck -j $(JOBS) --target $(MEMCHECK_TARGETS)

memcheck-run:
	cd build-memcheck && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L $(MEMCHECK_LABEL)

format:
	scripts/format.sh

golden: deps release
	cd build && RADAMIO_WRITE_GOLDEN=1 tests/core_tests --gtest_filter='*GoldenFile' --gtest_brief=1
	@if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then \
	  git --no-pager diff --stat -- tests/golden; fi

package: deps release
	cd build && cpack -G DEB

screenshot: deps release
	bash scripts/screenshot.sh build/radamio docs/screenshot.png

page-screenshots: deps web-build
	/usr/bin/python3 scripts/page_screenshots.py build-web/site docs

check-display:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "ラダミオ needs a desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2; exit 1; fi
