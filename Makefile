# The two commands for a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
PRESET ?= release
BUILD_DIR := build/$(PRESET)
GAME := $(BUILD_DIR)/bin/screwpuzzle

.PHONY: deps configure build test run bench lint asan-test fuzz fuzz-build package validate-full clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure --timeout 600

# The sanitizer build is clang's, with libFuzzer's coverage compiled in, so the same build holds the
# fuzz targets under fuzz/ and no second build of the libraries is needed.
asan-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS) --timeout 900
	@scripts/fuzz-run --seconds $(FUZZ_SMOKE_SECONDS) --parallel $(JOBS)

# The fuzz targets (libFuzzer, address and undefined-behaviour checks): each runs for FUZZ_SECONDS,
# FUZZ_PARALLEL at a time; asan-test gives each a short smoke run (nine targets of 4 s on CI's two
# cores: about half a minute).
FUZZ_SECONDS ?= 180
FUZZ_PARALLEL ?= 2
FUZZ_SMOKE_SECONDS ?= 4
fuzz-build: deps
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	@scripts/fuzz-run --seconds $(FUZZ_SECONDS) --parallel $(FUZZ_PARALLEL)

# Quiet: the build's output goes to a log, shown only when the build fails.
run: configure
	@echo "make run: building ($(BUILD_DIR), log in $(BUILD_DIR)/build.log)"
	@cmake --build $(BUILD_DIR) -j $(JOBS) >$(BUILD_DIR)/build.log 2>&1 || { tail -n 40 $(BUILD_DIR)/build.log; exit 1; }
	@scripts/run-game $(GAME)

# A tarball of the installed game (bin/, share/screwpuzzle/content) under build/release/package.
package: build
	@cd $(BUILD_DIR) && cpack -G TGZ >/dev/null && ls -l package/*.tar.gz | awk '{print "package: " $$NF " (" $$5 " bytes)"}'

# Every shipped stage at 2, 24 and 60 frames between moves and a jittered pace, then on eight
# held-out nudges; make test runs the quick set (2 and 60 frames, one nudge at a jittered pace).
validate-full: build
	@$(BUILD_DIR)/bin/screwpuzzle-levels validate --set full

bench: build
	@for b in $$(ls $(BUILD_DIR)/bin/*_bench 2>/dev/null); do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

# clang-tidy needs each source's own compile line, which the unity build's database does not list:
# lint reads a file-by-file configuration of its own (configured only, never built).
lint: deps
	@cmake --preset $(PRESET) -B build/lint -DCMAKE_UNITY_BUILD=OFF >/dev/null
	@scripts/lint build/lint

clean:
	rm -rf build
