# Two commands do everything on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, starts the game
#   make test   installs what is missing, builds, runs every test
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages the build, the game and the tests need.
PACKAGES = cmake ninja-build g++ pkg-config \
           libsdl2-dev libsdl2-image-dev \
           libfluidsynth-dev timgm6mb-soundfont libcli11-dev libinih-dev \
           libgtest-dev libbenchmark-dev \
           xvfb xauth xdotool x11-utils openbox \
           desktop-file-utils appstream
# `make deb` also needs these.
DEB_PACKAGES = dpkg-dev file fakeroot lintian
# Only the artwork generator needs these.
ART_PACKAGES = libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra

.PHONY: all deps art-deps deb-deps build run test bench art install deb clean

all: build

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

art-deps:
	$(call install_missing,$(PACKAGES) $(ART_PACKAGES))

deb-deps:
	$(call install_missing,$(PACKAGES) $(DEB_PACKAGES))

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/grutalha

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmarks, in a Release build of their own (plain x86-64): logic, drawing,
# then the whole game (tapes, start-up, the window under Xvfb). Each program
# ends with its figures beside their goals; docs/performance.md has the method.
bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRUTALHA_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target logic_bench scene_bench footprint_bench
	$(BUILD)-bench/bench/logic_bench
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
PREFIX ?= /usr/local
install: build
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
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-deb
