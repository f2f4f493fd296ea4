# Two commands do everything on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, starts the game
#   make test   installs what is missing, builds, runs every test
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages the game and its build need: all that `make run` installs.
PACKAGES = cmake ninja-build g++ pkg-config \
           libsdl2-dev libpng-dev zlib1g-dev libsodium-dev \
           libfluidsynth-dev timgm6mb-soundfont libcli11-dev libinih-dev
# `make test` (and `make test-sanitize`, `make fuzz`) also needs these: GoogleTest;
# the X server, window manager and key sender of the real window's tests; the
# install checks' tools; clang and its sanitizer runtime for the fuzz targets.
TEST_PACKAGES = libgtest-dev \
           xvfb xauth xdotool x11-utils openbox file \
           desktop-file-utils appstream shared-mime-info \
           clang libclang-rt-14-dev
# `make deb` also needs these.
DEB_PACKAGES = dpkg-dev file fakeroot lintian
# Only the artwork generator needs these.
ART_PACKAGES = libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra

.PHONY: all deps test-deps art-deps deb-deps build game run test test-sanitize fuzz fuzz-quiet fuzz-build fuzz-smoke soak bench bench-solver art install deb clean \
        web-deps web-npm web web-serve test-web bench-web

# The fuzz targets run this long each in `make fuzz`; `make test` gives them 15 s.
FUZZ_SECONDS ?= 300
# `make fuzz` marks a target slower than this many executions a second (a
# finding fails it, a busy machine does not); `make fuzz-quiet` fails it too.
FUZZ_MIN_EXECS ?= 5000
# Frames of the headless game in `make soak`.
SOAK_FRAMES ?= 1000000

all: build

# ccache, when the machine has it, makes rebuilds in several checkouts cheap.
# Paths are taken from the checkout and the build folder is left out of the
# hash, so that a second clone of the same sources finds the first one's objects
# (its debug information then names the first clone's build folder).
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

# Installs the missing packages: as root directly, otherwise through sudo,
# otherwise it prints the command to run.
define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; \
	  elif command -v sudo >/dev/null; then SUDO="sudo"; \
	  else echo "Please run as root: apt-get update && apt-get install -y" $$missing; exit 1; fi; \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

test-deps:
	$(call install_missing,$(PACKAGES) $(TEST_PACKAGES))

art-deps:
	$(call install_missing,$(PACKAGES) $(ART_PACKAGES))

deb-deps:
	$(call install_missing,$(PACKAGES) $(DEB_PACKAGES))

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

# Everything, the tests too. A build folder configured by `make run` before
# GoogleTest was there is configured again, so that the tests come in.
build: test-deps $(BUILD)/build.ninja
	@[ -f $(BUILD)/tests/CTestTestfile.cmake ] || cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs: the program and its runtime folder (with the mine
# pack and the small tool that packs it). No test, benchmark or fuzz target;
# `make test` builds those.
game: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target grutalha runtime

run: game
	$(BUILD)/grutalha

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)
	$(MAKE) --no-print-directory fuzz-smoke

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-sanitize/. Leak reports from inside system libraries only are
# suppressed, each for a reason given in tools/lsan.supp.
test-sanitize: test-deps
	cmake --preset sanitize $(LAUNCHER)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The fuzz targets (clang, libFuzzer, ASan + UBSan) in build-fuzz/.
fuzz-build: test-deps
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $(LAUNCHER) \
	  -DSANITIZE=address,undefined -DGRUTALHA_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_targets

# Every target for FUZZ_SECONDS; docs/reliability.md tells how to read the result.
fuzz: fuzz-build
	tools/fuzz_run $(BUILD)-fuzz $(FUZZ_SECONDS) $(FUZZ_MIN_EXECS)

# The same with the speed floor enforced, for a run on a quiet machine.
fuzz-quiet: fuzz-build
	FUZZ_STRICT_SPEED=1 tools/fuzz_run $(BUILD)-fuzz $(FUZZ_SECONDS) $(FUZZ_MIN_EXECS)

# The pass `make test` runs: every target over its corpus plus 15 s of new inputs.
fuzz-smoke: fuzz-build
	tools/fuzz_run $(BUILD)-fuzz 15 0

# SOAK_FRAMES frames of the headless game, sampling resident memory.
soak: build
	$(BUILD)/grutalha-soak --frames $(SOAK_FRAMES) --data $(BUILD)/run

# The solver on every pack mine within the goals' budgets (about two hours at
# worst on two cores): the table of docs/solver.md in $(BUILD)/solver-report.md.
bench-solver: build
	cmake --build $(BUILD) -j $(JOBS) --target grutalha-mines grutalha-sim runtime
	bench/solver_report.sh $(abspath $(BUILD)) $(abspath $(BUILD))/solver-report.md

# The benchmarks, in a Release build of their own (plain x86-64): logic, drawing,
# then the whole game (tapes, start-up, the window under Xvfb). Each program
# ends with its figures beside their goals; docs/performance.md has the method.
# Both Debian General MIDI soundfonts, so that memory and start-up are measured
# with each (the small TimGM6mb and the 148 MB FluidR3).
BENCH_PACKAGES = libbenchmark-dev fluid-soundfont-gm

bench: deps
	$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRUTALHA_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target logic_bench rewind_bench scene_bench files_bench footprint_bench
	$(BUILD)-bench/bench/logic_bench
	$(BUILD)-bench/bench/rewind_bench
	$(BUILD)-bench/bench/files_bench
	$(BUILD)-bench/bench/scene_bench
	$(BUILD)-bench/bench/footprint_bench $(abspath $(BUILD)-bench) $(CURDIR)

# Regenerates the pictures in data/res and the icons in packaging/icons from
# tools/artgen.
art: art-deps $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DGRUTALHA_ARTGEN=ON
	cmake --build $(BUILD) --target artgen
	$(BUILD)/tools/artgen/artgen data --icons packaging/icons

# Installs the build under PREFIX (default /usr/local), inside DESTDIR when set:
#   make install PREFIX=$$HOME/.local     make install DESTDIR=/tmp/stage
# It needs only what the game needs (the tests come in only where GoogleTest is).
PREFIX ?= /usr/local
install: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, from a Release build of its own with the Debian layout
# (programs in /usr/games, data in /usr/share/games/grutalha) and Debian's
# hardening flags; lintian's report follows. Not part of `make test`.
DEB_BUILD = $(BUILD)-deb
deb: deb-deps
	DEB_BUILD_MAINT_OPTIONS=hardening=+all \
	CFLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	CXXFLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	      -DGRUTALHA_DEBIAN_LAYOUT=ON -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -rf $(DEB_BUILD)/deb
	cd $(DEB_BUILD) && cpack -G DEB
	@echo "== lintian $$(ls $(DEB_BUILD)/deb/*.deb)"
	lintian --info $(DEB_BUILD)/deb/*.deb; echo "lintian exit code $$?"

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-deb $(BUILD)-sanitize $(BUILD)-fuzz $(WEB_BUILD)

# ---------------------------------------------------------------- the browser
# `make web` builds the static site in build-web/site/ with Debian's emscripten;
# `make web-serve` serves it on 127.0.0.1; `make test-web` runs the tapes under
# node and the game in Debian's Chromium; `make bench-web` measures the goals.
WEB_BUILD = $(BUILD)-web
WEB_PACKAGES = emscripten chromium nodejs python3 timgm6mb-soundfont
WEB_PORT ?= 8086
# emscripten finds its own node modules (acorn) there; its programs run under a
# node whose built-in fetch is off.
WEB_ENV = NODE_PATH=/usr/share/nodejs

web-deps:
	$(call install_missing,$(WEB_PACKAGES))
	@command -v npm >/dev/null || $(MAKE) --no-print-directory web-npm
	cd web && npm ci --no-audit --no-fund --loglevel=error

# Debian's npm, for a machine whose node came without one.
web-npm:
	$(call install_missing,npm)

$(WEB_BUILD)/build.ninja:
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(LAUNCHER)

web: web-deps $(WEB_BUILD)/build.ninja
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@tools/web_size $(WEB_BUILD)/site

web-serve: web
	@echo "Grutalha is served at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops it)"
	cd $(WEB_BUILD)/site && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

test-web: web build
	tools/web_tapes $(BUILD) $(WEB_BUILD)
	cd web && node test-web.mjs ../$(WEB_BUILD)/site ../$(BUILD)

bench-web: web build
	cd web && node test-web.mjs ../$(WEB_BUILD)/site ../$(BUILD) --bench
