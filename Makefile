# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test headless (plus one sanitizer run).
# make build: build only.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build deps release asan check-display

run: check-display deps release
	./build/radamio

test: deps release asan
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L unit

build: release

deps:
	@scripts/install-deps.sh

release:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRADAMIO_SANITIZE=ON -DRADAMIO_BENCH=OFF
	cmake --build build-asan -j $(JOBS)

check-display:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "ラダミオ needs a desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2; exit 1; fi
