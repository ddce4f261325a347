# Thin wrapper over CMake: `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD    ?= build
SANITIZE ?= OFF
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test test-sanitize package screenshots clean fuzz bench

deps:
	@bash scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DTAVIK_SANITIZE=$(SANITIZE) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/app/tavik

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize:
	$(MAKE) test BUILD=build-asan SANITIZE=ON

# The Debian package, built by CPack into $(BUILD)/tavik_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD) --target package

# The README's pictures in docs/screenshots, taken from the real program on a virtual X server
# driven by xdotool (scripts/screenshots installs both when they are missing); SCALE=2 takes
# them at a scale factor of 2 into $(BUILD)/screenshots@2x instead.
SCALE ?= 1

screenshots: build
	SCALE=$(SCALE) bash scripts/screenshots $(BUILD)

# The libFuzzer targets, built with clang in build-fuzz and run FUZZ_TIME seconds each from the
# corpus in fuzz/corpus; new inputs go to build-fuzz/corpus, a failing one to build-fuzz/artifacts.
FUZZERS   = typed_text calculator_keys
FUZZ_TIME ?= 20

build-fuzz/build.ninja: | deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTAVIK_FUZZ=ON -DTAVIK_TESTS=OFF

fuzz: deps build-fuzz/build.ninja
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
# on a virtual X server and on the offscreen platform, timed and counted in instructions under
# callgrind, then the paint of every pane.
BENCH_RUNS ?= 15
BENCH_XVFB ?= xvfb-run -a

build-bench/build.ninja: | deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIK_BENCH=ON -DTAVIK_TESTS=OFF

bench: deps build-bench/build.ninja
	cmake --build build-bench -j $(JOBS) --target startup_bench paint_bench
	$(BENCH_XVFB) -s "-screen 0 1280x1024x24" build-bench/bench/startup_bench $(BENCH_RUNS)
	QT_QPA_PLATFORM=offscreen build-bench/bench/startup_bench $(BENCH_RUNS)
	build-bench/bench/paint_bench

clean:
	rm -rf build build-asan build-fuzz build-bench
