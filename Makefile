# `make run` and `make test` do all set-up on a fresh Debian 12 machine.
BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
FUZZ_DIR  ?= build-fuzz
FUZZ_SECONDS ?= 20
JOBS      ?= $(shell nproc)
CMAKE_GEN := -G Ninja
PREFIX    ?= /usr/local

.PHONY: run test bench corpus deps build build-asan test-asan clean format install fuzz fuzz-build differential

deps:
	bash scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_DIR)/build.ninja:
	cmake -S . -B $(ASAN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DVEXLOR_SANITIZE=ON -DVEXLOR_BENCHMARKS=OFF

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-asan: deps $(ASAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) -j $(JOBS)

# The fuzz targets build with clang and libFuzzer in a tree of their own (see fuzz/).
$(FUZZ_DIR)/build.ninja:
	cmake -S fuzz -B $(FUZZ_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++

fuzz-build: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS)

# Runs every target for FUZZ_SECONDS, JOBS at a time, and prints their speed and coverage.
fuzz: fuzz-build
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS) $(JOBS)

run: build
	./$(BUILD_DIR)/vexlor

test: build build-asan
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# The benchmarks beside their bare baselines, with the ratios at the end. The scenes (about 200
# MB) are written on the first run into $(BUILD_DIR)/bench-data.
bench: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ./tests/vexlor_bench $(BENCH_ARGS)

# Renders DIFFERENTIAL_SCENES random scenes with POV-Ray and compares each with its wireframe
# (the suite renders a few).
DIFFERENTIAL_SCENES ?= 300
differential: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen VEXLOR_DIFFERENTIAL_SCENES=$(DIFFERENTIAL_SCENES) \
	  ./tests/test_render --gtest_filter='DifferentialRender.*'

# The importer over every scene of Debian's povray-examples, with the table of outcomes, and the
# silhouettes of the scenes made only of VEXLOR's kinds rendered by POV-Ray before and after.
corpus: build
	cd $(BUILD_DIR) && VEXLOR_CORPUS=all ./tests/test_corpus

# Installs vexlor, vexlor-cli, the desktop entry, the icon, the catalogues and the examples.
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

format:
	find src tests fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
