# The two commands: `make run` and `make test`. Everything else is plain CMake.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test check bench fuzz clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/sumora $(ARGS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j $(JOBS)

# Every test again on a Debug build (assertions on) under AddressSanitizer
# and UndefinedBehaviorSanitizer, in its own build tree; gcc brings both.
check: deps
	cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUMORA_SANITIZE=ON
	cmake --build build-check -j $(JOBS)
	cd build-check && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} \
	  UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/install-deps --bench
	scripts/run-benchmarks $(BUILD)

# Fuzz targets need clang with libFuzzer (one of the extras); they live in
# their own build tree.
fuzz:
	@scripts/install-deps --all
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DSUMORA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS)

clean:
	rm -rf $(BUILD) build-check build-fuzz
