# Courbix: the two commands of the README are `make run` and `make test`.
# Each one installs what is missing, configures and builds before it acts.

BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_BENCH ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_GEN  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps build run test test-main test-sanitize bench fuzz clean install package

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The program looks for its bar-swap pictures in the current directory, so it
# is started from the build folder where they are copied.
run: build
	cd $(BUILD) && ./courbix

test: test-main test-sanitize

test-main: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The engine and the number formats again, under AddressSanitizer and UBSan.
test-sanitize: deps
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DCOURBIX_ENGINE_ONLY=ON -DCOURBIX_SANITIZE=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && ctest --output-on-failure -j $(JOBS)

# Installs under PREFIX (DESTDIR=... stages it elsewhere, as packagers do).
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package in $(BUILD)/, installed with: sudo apt install ./$(BUILD)/courbix_*.deb
package: build
	cd $(BUILD) && cpack -G DEB

bench:
	@bash scripts/install-deps.sh --bench
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DCOURBIX_BENCH=ON
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	bash scripts/run-benchmarks.sh $(BUILD_BENCH)

# The libFuzzer targets (clang-14, ASan and UBSan), each run FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh run

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_BENCH)
