# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

BUILD ?= build
JOBS ?= $(shell nproc)
# Playing needs no test tools: the targets that only build the game leave the tests out, and
# those that test put them back, in the same folder.

.PHONY: run test test-tsan test-release autopkgtest memcheck tidy build images bench bench-classroom package screenshot po translations translations-check clean

run:
	scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target tivelo
	$(BUILD)/tivelo

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

# The suite runs twice: as built, then built with AddressSanitizer and UndefinedBehaviorSanitizer
# in $(ASAN_BUILD), leaks counted (tests/lsan.supp lists what is forgiven, and why). The second run
# takes the tests labelled unit and process (tests/CMakeLists.txt): the real windows stay out.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
test:
	scripts/install-deps.sh test
	$(MAKE) build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVELO_SANITIZE=address
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -L '^(unit|process)$$'

# The suite, the real-window tests among it, built with ThreadSanitizer in $(TSAN_BUILD): Qt's
# threads call the game's message handlers. The reports go to files (cmake/tsan_options.cpp), and
# tests/tsan_reports.py fails on any from the game's own code; Qt, not built for it, is reported
# against itself. The soak test plays fewer answers: ThreadSanitizer makes each far slower. The
# checks of the sources and the package are not in a sanitizer build (tests/CMakeLists.txt).
TSAN_BUILD ?= build-tsan
test-tsan:
	scripts/install-deps.sh test
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVELO_SANITIZE=thread
	cmake --build $(TSAN_BUILD) -j $(JOBS)
	rm -rf $(TSAN_BUILD)/tsan && mkdir -p $(TSAN_BUILD)/tsan
	TIVELO_SOAK_ANSWERS=100 QT_QPA_PLATFORM=offscreen ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(JOBS)
	python3 tests/tsan_reports.py $(CURDIR) $(TSAN_BUILD)/tsan/*

# A target of the current commit (TARGET, test by default) in a pristine root of another Debian
# release (RELEASE: bookworm, trixie or forky), made with debootstrap and cached; see
# scripts/test-release.sh. Needs root, or sudo.
RELEASE ?= trixie
TARGET ?= test
test-release:
	JOBS=$(JOBS) scripts/test-release.sh $(RELEASE) $(TARGET)

# The package's own test (debian/tests) as Debian runs it: autopkgtest over the source package
# and the .deb that make package builds, on this machine itself (its null virtualisation server),
# which installs the .deb and the test's packages here. So it is for a pristine root:
# make test-release RELEASE=trixie TARGET=autopkgtest.
autopkgtest: package
	scripts/install-deps.sh autopkgtest
	autopkgtest $(PKG_BUILD)/tivelo_*.dsc $(PKG_BUILD)/tivelo_*.deb -- null

# Valgrind over a 1000-answer session of the soak test; fails on any error or definite leak.
# Qt 6.4 and fontconfig report none here, so there is no suppression file.
memcheck:
	scripts/install-deps.sh memcheck
	$(MAKE) build
	TIVELO_SOAK_ANSWERS=1000 QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=1 \
		--leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
		--num-callers=30 $(BUILD)/tests/test_soak

# clang-tidy over src/ with .clang-tidy, using the build's compile_commands.json.
tidy:
	scripts/install-deps.sh tidy
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	run-clang-tidy -quiet -p $(BUILD) -j $(JOBS) '$(CURDIR)/src/'

# Redraws the pictures in images/ from tools/drawimages, at their own size. The background is
# decoded at every start in the window: in 256 dithered colours it takes half the work to decode
# and a quarter of the memory, and looks the same.
images:
	scripts/install-deps.sh images
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target drawimages
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/drawimages/drawimages images
	/usr/bin/convert images/rec833.png -strip -dither FloydSteinberg -colors 256 PNG8:images/rec833.png

# Startup time, peak memory and answer latency, in a Release folder of its own under a private
# Xvfb; the game is set against a bare Qt Widgets program. See BENCHMARKS.md.
# BENCH_SCREEN sets the server's screen (WxH); BENCH_FULLSCREEN=1 shows every program full screen.
BENCH_BUILD ?= build-bench
BENCH_RUNS ?= 20
BENCH_ANSWERS ?= 10000
BENCH_SCREEN ?= 1024x768
BENCH_FULLSCREEN ?=
bench_full = $(if $(BENCH_FULLSCREEN),--fullscreen)
bench:
	scripts/install-deps.sh bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tivelo baseline startup_bench answer_latency
	$(BENCH_BUILD)/bench/startup_bench --runs $(BENCH_RUNS) --screen $(BENCH_SCREEN) $(bench_full) \
		$(BENCH_BUILD)/tivelo $(BENCH_BUILD)/bench/baseline \
		-- $(BENCH_BUILD)/bench/answer_latency $(bench_full) $(BENCH_ANSWERS)

# A class on one server: 30 copies of the game on one X server against 30 bare Qt windows, in
# turns, their memory summed (PSS) and taken apart (BENCHMARKS.md).
bench-classroom:
	scripts/install-deps.sh bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tivelo baseline
	bench/classroom.sh $(BENCH_BUILD)/tivelo $(BENCH_BUILD)/bench/baseline 30 2

# The Debian source package and the .deb in $(PKG_BUILD)/, built by dpkg-buildpackage from a copy
# of the tree as git sees it (tracked files, and new ones it does not ignore), in
# $(PKG_BUILD)/tivelo, with no group or other write permission whatever the umask of the checkout.
# The same commit gives the same bytes, in any folder: every time stamp is the changelog's.
PKG_BUILD ?= build-pkg
package:
	scripts/install-deps.sh package
	rm -rf $(PKG_BUILD)/tivelo $(PKG_BUILD)/tivelo_* $(PKG_BUILD)/tivelo-dbgsym_*
	mkdir -p $(PKG_BUILD)/tivelo
	git -C $(CURDIR) ls-files -z --cached --others --exclude-standard \
		| tar -C $(CURDIR) --null --files-from=- --mode=go-w --create --file=- | tar -C $(PKG_BUILD)/tivelo --extract --file=-
	cd $(PKG_BUILD)/tivelo && dpkg-buildpackage --no-sign -j$(JOBS)

# docs/screenshot.png: the game on a private Xvfb at level 2, just after a right answer.
screenshot:
	scripts/install-deps.sh screenshot
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target tivelo
	scripts/screenshot.sh $(BUILD)/tivelo docs/screenshot.png

# po/tivelo.pot from the desktop entry's and the metainfo's templates, and every po/LANG.po
# merged with it, after a text in data/*.in has changed.
po:
	scripts/install-deps.sh po
	scripts/update-po.sh

# The .ts files in translations/ brought up to date with the sources by lupdate: new source texts
# come in unfinished, for a translator; translations-check (in the suite) fails while any is.
translations:
	scripts/install-deps.sh run
	scripts/translations.sh update
translations-check:
	scripts/install-deps.sh run
	scripts/translations.sh check

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(BENCH_BUILD) $(PKG_BUILD)
