# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake: `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD    ?= build
SANITIZE ?= OFF
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps deps-test deps-fuzz deps-bench deps-package deps-desktop deps-screenreader configure build build-tests run test test-sanitize package \
	test-desktop test-screenreader screenshots clean fuzz bench bench-programs

# The Debian packages of each purpose, as scripts/install-deps groups them: `make run` installs only
# what building and running need, each other target adds its own.
deps:
	@bash scripts/install-deps build

deps-test deps-fuzz deps-bench deps-package deps-desktop deps-screenreader:
	@bash scripts/install-deps $(@:deps-%=%)

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DTAVIK_SANITIZE=$(SANITIZE) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/app/tavik

# Configured again, so that a build folder made by `make run` finds GoogleTest once it is installed.
build-tests: deps-test configure
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: build-tests
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure -j $(JOBS) -LE "desktop|screenreader"

# The real program on virtual X servers with openbox, xfwm4 and metacity, driven by xdotool, and
# once under valgrind's memcheck; screenshots of each group go to $(BUILD)/desktop-shots.
DESKTOP_JOBS ?= 4

test-desktop: deps-desktop build-tests
	cd $(BUILD) && ctest --output-on-failure -j $(DESKTOP_JOBS) -L desktop

# The real program through Orca on a virtual X server (a few minutes; one run at a time).
test-screenreader: deps-screenreader build-tests
	cd $(BUILD) && ctest --output-on-failure -L screenreader

test-sanitize:
	$(MAKE) test BUILD=build-asan SANITIZE=ON

# The Debian source and binary packages, built from debian/ by dpkg-buildpackage in
# $(BUILD)/package; the binary package is copied to $(BUILD)/tavik_<version>_<arch>.deb.
package: deps-package
	bash scripts/build-package $(BUILD) $(JOBS)

# The README's pictures in docs/screenshots, taken from the real program on a virtual X server
# driven by xdotool (scripts/screenshots installs both when they are missing); SCALE=2 takes
# them at a scale factor of 2 into $(BUILD)/screenshots@2x instead.
SCALE ?= 1

screenshots: build
	SCALE=$(SCALE) bash scripts/screenshots $(BUILD)

# The libFuzzer targets, built with clang in build-fuzz and run FUZZ_TIME seconds each from the
# corpus in fuzz/corpus; new inputs go to build-fuzz/corpus, a failing one to build-fuzz/artifacts.
FUZZERS   = typed_text calculator_keys reactions
FUZZ_TIME ?= 20

build-fuzz/build.ninja: | deps-fuzz
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTAVIK_FUZZ=ON -DTAVIK_TESTS=OFF

fuzz: deps-fuzz build-fuzz/build.ninja
	cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZERS))
	@mkdir -p build-fuzz/artifacts
	@for f in $(FUZZERS); do \
	  mkdir -p build-fuzz/corpus/$$f; \
	  if build-fuzz/fuzz/fuzz_$$f -max_total_time=$(FUZZ_TIME) -artifact_prefix=build-fuzz/artifacts/$$f- \
	       build-fuzz/corpus/$$f fuzz/corpus/$$f >build-fuzz/fuzz_$$f.log 2>&1; then \
	    echo "fuzz_$$f: $$(tail -n 1 build-fuzz/fuzz_$$f.log)"; \
	  else \
	    tail -n 40 build-fuzz/fuzz_$$f.log; echo "fuzz_$$f found a fault (build-fuzz/artifacts)" >&2; exit 1; \
	  fi; \
	done

# The benchmarks, built in release mode in build-bench: the start-up against a bare Qt window,
# timed and counted in instructions under callgrind, on a virtual X server and on the offscreen
# platform with a screen of 1280x1024 each, and on the offscreen platform's own 800x600, where
# the frame widens for the longest balancing line, whose width it needs before it shows; then the
# paint of every pane. The virtual X server takes a display free at the time it starts
# (tests/desktop/desktop.py), as the desktop tests' servers do.
BENCH_RUNS ?= 15
BENCH_XVFB ?= python3 tests/desktop/desktop.py --screen 1280x1024x24 --

build-bench/build.ninja: | deps-bench
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIK_BENCH=ON -DTAVIK_TESTS=OFF

bench-programs: deps-bench build-bench/build.ninja
	cmake --build build-bench -j $(JOBS) --target startup_bench paint_bench reaction_file_bench work_page_bench first_exercise_bench

bench: bench-programs
	$(BENCH_XVFB) build-bench/bench/startup_bench $(BENCH_RUNS)
	QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/bench/offscreen-1280x1024.json build-bench/bench/startup_bench $(BENCH_RUNS)
	QT_QPA_PLATFORM=offscreen build-bench/bench/startup_bench $(BENCH_RUNS)
	build-bench/bench/paint_bench
	build-bench/bench/reaction_file_bench
	build-bench/bench/work_page_bench
	build-bench/bench/first_exercise_bench

clean:
	rm -rf build build-asan build-fuzz build-bench
