# Thin wrapper over CMake: `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD    ?= build
SANITIZE ?= OFF
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test test-sanitize package clean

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

clean:
	rm -rf build build-asan
