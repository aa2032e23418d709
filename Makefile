# The front door: each target installs the packages that are missing, builds, and does its job.

BUILD ?= build
JOBS ?= $(shell nproc)
LEVEL ?= 1
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp' 2>/dev/null)

export VOIDHOP_ASSET_CACHE ?= $(CURDIR)/build/asset-cache

.PHONY: all play edit test test-sanitized assets format check-format packages clean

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
