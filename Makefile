# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

ASAN_BUILD ?= build-asan
WEB_BUILD ?= $(BUILD)/web

PREFIX ?= /usr/local

.PHONY: build run test check fuzz configure clean install uninstall package pictures web

configure:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DTALLYWICK_WERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tallywick

# The browser tests run once the web page is configured (make web), and
# always under CI=true.
test: build
	@if [ -f $(WEB_BUILD)/CMakeCache.txt ] || [ "$$CI" = true ]; then $(MAKE) --no-print-directory web; \
	  else echo "Browser tests will be skipped: the web page is not built (make web)."; fi
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Every test once more under AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer.
check:
	@test -f $(ASAN_BUILD)/CMakeCache.txt || cmake -S . -B $(ASAN_BUILD) -DTALLYWICK_WERROR=ON -DTALLYWICK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The fuzz targets: the committed corpora, then a fixed number of inputs from
# a fixed seed.
fuzz:
	fuzz/run-ci.sh

# DESTDIR is taken from the command line: make install PREFIX=/usr DESTDIR=/tmp/stage
install: configure
	cmake --build $(BUILD) --target installable -j $(JOBS)
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	cmake --build $(BUILD) --target uninstall

package: configure
	cmake --build $(BUILD) --target installable -j $(JOBS)
	cmake --build $(BUILD) --target package

# Renders docs/pictures/*.svg again from the program itself.
pictures: configure
	cmake --build $(BUILD) --target pictures -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz

# The program in one web page: build/web/tallywick.html (emscripten).
web:
	@test -f $(WEB_BUILD)/CMakeCache.txt || emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel -DTALLYWICK_WERROR=ON
	cmake --build $(WEB_BUILD) -j $(JOBS)
