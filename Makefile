# The two commands a newcomer needs: `make run` and `make test`.  Each target
# first installs the Debian packages it needs that are missing
# (tools/install-deps.sh; with TALLYWICK_NO_INSTALL=1 it only names them).
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
WEB_BUILD ?= $(BUILD)/web
PREFIX ?= /usr/local
# ON: warnings are errors (CI and `make check`); a user's build leaves it off.
TALLYWICK_WERROR ?=
# More -DNAME=VALUE options for the configure step.
CMAKE_OPTIONS ?=

DEPS = tools/install-deps.sh
CONFIGURE = tools/configure.sh
WERROR_OPTION = $(if $(TALLYWICK_WERROR),-DTALLYWICK_WERROR=$(TALLYWICK_WERROR))
OPTIONS = $(WERROR_OPTION) $(CMAKE_OPTIONS)
CTEST = ctest --output-on-failure -j $(JOBS) --test-dir

.DEFAULT_GOAL := build
.PHONY: build run test check fuzz bench peer-bench install uninstall package pictures web clean

# The program alone: build/tallywick.
build:
	@$(DEPS) run
	@$(CONFIGURE) $(BUILD) $(OPTIONS)
	cmake --build $(BUILD) --target tallywick -j $(JOBS)

run: build
	$(BUILD)/tallywick

# The browser tests run once the web page is configured (make web), and
# always under CI=true.
test:
	@$(DEPS) test
	@$(CONFIGURE) $(BUILD) -DTALLYWICK_TESTS=ON $(OPTIONS)
	cmake --build $(BUILD) -j $(JOBS)
	@if [ -f $(WEB_BUILD)/CMakeCache.txt ] || [ "$$CI" = true ]; then $(DEPS) web-test && $(MAKE) --no-print-directory web; \
	  else echo "Browser tests will be skipped: the web page is not built (make web)."; fi
	$(CTEST) $(BUILD)

# Every test once more under AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer.
check:
	@$(DEPS) check
	@$(CONFIGURE) $(ASAN_BUILD) -DTALLYWICK_TESTS=ON -DTALLYWICK_WERROR=ON -DTALLYWICK_SANITIZE=ON \
	  -DCMAKE_BUILD_TYPE=Debug $(CMAKE_OPTIONS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(CTEST) $(ASAN_BUILD)

# The fuzz targets: the committed corpora, then a fixed number of inputs from
# a fixed seed.
fuzz:
	@$(DEPS) fuzz
	TALLYWICK_WERROR=$(TALLYWICK_WERROR) fuzz/run-ci.sh

# The number engine against the platform, then the program in a
# pseudo-terminal; peer-bench: the latter beside a peer calculator.
bench:
	@$(DEPS) bench
	@$(CONFIGURE) $(BUILD) -DTALLYWICK_BENCH=ON $(OPTIONS)
	cmake --build $(BUILD) --target numtext_bench pty_bench -j $(JOBS)
	$(BUILD)/bench/numtext/numtext_bench
	$(BUILD)/bench/terminal/pty_bench

peer-bench:
	@$(DEPS) bench
	@$(CONFIGURE) $(BUILD) -DTALLYWICK_BENCH=ON $(OPTIONS)
	cmake --build $(BUILD) --target run_peer_bench -j $(JOBS)

# Installed stripped. DESTDIR is taken from the command line:
#   make install PREFIX=/usr DESTDIR=/tmp/stage
install:
	@$(DEPS) run
	@$(CONFIGURE) $(BUILD) $(OPTIONS)
	cmake --build $(BUILD) --target installable -j $(JOBS)
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

uninstall:
	cmake --build $(BUILD) --target uninstall

package:
	@$(DEPS) package
	@$(CONFIGURE) $(BUILD) $(OPTIONS)
	cmake --build $(BUILD) --target installable -j $(JOBS)
	cmake --build $(BUILD) --target package

# Renders docs/pictures/*.svg and the icon again from the program itself.
pictures:
	@$(DEPS) pictures
	@$(CONFIGURE) $(BUILD) -DTALLYWICK_PICTURES=ON $(OPTIONS)
	cmake --build $(BUILD) --target pictures -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz

# The program in one web page: build/web/tallywick.html (emscripten).
web:
	@$(DEPS) web
	@test -f $(WEB_BUILD)/CMakeCache.txt || emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel $(WERROR_OPTION)
	cmake --build $(WEB_BUILD) -j $(JOBS)
