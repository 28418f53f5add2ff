# Thin wrapper around CMake; see README.md.
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
ASAN_BUILD ?= build-asan
FUZZ_SECONDS ?= 300
# The sanitizer builds run their own tools (SVG rendering, translations); what
# those leave unfreed at exit is no concern of the tests.
TOOLS_ENV = ASAN_OPTIONS=detect_leaks=0

.PHONY: all deps configure build run test bench fuzz test-asan install package package-check clean

all: build

deps:
	@cmake -P cmake/InstallDeps.cmake

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cmake --build $(BUILD) --target run

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Benchmarks against references measured in the same run; prints one table.
bench:
	@cmake -DBWC_EXTRA_PACKAGES=libbenchmark-dev -P cmake/InstallDeps.cmake
	@cmake -S . -B $(BENCH_BUILD) -DBWC_BENCH=ON $(CMAKE_FLAGS)
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench

# Each reader's fuzz target for FUZZ_SECONDS, built with clang and libFuzzer.
fuzz:
	@cmake "-DBWC_EXTRA_PACKAGES=clang;libclang-rt-14-dev" -P cmake/InstallDeps.cmake
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DBWC_FUZZ=ON -DBWC_SANITIZE=ON \
		-DBWC_FUZZ_SECONDS=$(FUZZ_SECONDS) $(CMAKE_FLAGS)
	@$(TOOLS_ENV) cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@cmake --build $(FUZZ_BUILD) --target fuzz

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DBWC_SANITIZE=ON $(CMAKE_FLAGS)
	@$(TOOLS_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	@scripts/test-asan.sh $(ASAN_BUILD) $(JOBS)

install: build
	@cmake --install $(BUILD)

# The Debian package and its check need these besides the build's own packages:
# dpkg-shlibdeps comes with dpkg-dev, CPack finds the binaries with file; the
# check validates with the next three and asks the last two which type a site
# file has and what opens it.
PACKAGE_TOOLS = dpkg-dev;file;desktop-file-utils;appstream;lintian;shared-mime-info;libglib2.0-bin

# The date of the last commit stands for the time of the package's build, so
# that the same commit builds the same package (reproducible-builds.org). Qt's
# tools would otherwise order some of what they write differently on each run.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
PACKAGE_ENV = QT_HASH_SEED=0 $(if $(SOURCE_DATE_EPOCH),SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH))

# The Debian package, built by CPack in $(BUILD).
package:
	@cmake "-DBWC_EXTRA_PACKAGES=$(PACKAGE_TOOLS)" -P cmake/InstallDeps.cmake
	@env $(PACKAGE_ENV) cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	@env $(PACKAGE_ENV) cmake --build $(BUILD) -j $(JOBS) --target package

# Validates the package and runs the program unpacked from it; then builds the
# last commit's package in two fresh clones and compares them byte for byte.
package-check: package
	@scripts/package-check.sh $(BUILD)
	@scripts/package-reproducible.sh $(JOBS)

clean:
	@rm -rf $(BUILD)
