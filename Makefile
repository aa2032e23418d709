# The front door: each target installs the packages that are missing, builds, and does its job.

BUILD ?= build
JOBS ?= $(shell nproc)
LEVEL ?= 1
FUZZERS ?= archive reply level progress
FUZZ_SECONDS ?= 600
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp' 2>/dev/null)

export VOIDHOP_ASSET_CACHE ?= $(CURDIR)/build/asset-cache

.PHONY: all play edit test test-sanitized bench fuzz assets format check-format packages clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

play: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target voidhop
	$(BUILD)/bin/voidhop

edit: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target voidhop-editor
	$(BUILD)/bin/voidhop-editor $(LEVEL)

test: all
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error

test-sanitized:
	$(MAKE) test BUILD=build-sanitized CMAKE_FLAGS=-DVOIDHOP_SANITIZE=ON

bench: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target voidhop voidhop-bench
	cmake --install $(BUILD) --prefix $(BUILD)/installed >/dev/null
	$(if $(DISPLAY),,xvfb-run -a -s '-screen 0 1024x768x24') $(BUILD)/bin/voidhop-bench $(BUILD)/installed

fuzz:
	@tools/install-packages cmake/packages.txt cmake/fuzz-packages.txt
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 \
	    -DVOIDHOP_SANITIZE=ON -DVOIDHOP_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZERS:%=%_fuzzer)
	tests/fuzz/run build-fuzz $(FUZZ_SECONDS) $(FUZZERS)

assets: | packages
	python3 -B tools/assets/build_assets.py assets $(BUILD)/assets $(VOIDHOP_ASSET_CACHE)

format: | packages
	@clang-format -i $(SOURCES)

check-format: | packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@tools/install-packages cmake/packages.txt

clean:
	rm -rf build build-*

$(BUILD)/build.ninja: | packages
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
