# The two commands a newcomer needs:
#   make demo   the wizard under Wine on the built-in simulated PC
#   make test   build everything and run every test (native, then under Wine)
# Both first run scripts/setup.sh, which installs what is missing.

JOBS ?= $(shell nproc)
PRESETS := native mingw64 mingw32

.PHONY: all setup build test test-native test-asan test-wine demo clean art gallery

all: build

setup:
	@scripts/setup.sh

# Kept between runs: the configured trees are reused.
.PRECIOUS: build/%/build.ninja
build/%/build.ninja:
	@cmake --preset $* >/dev/null

build-%: setup build/%/build.ninja
	@cmake --build build/$* -j $(JOBS)

build: setup $(addprefix build-,$(PRESETS))

test: build
	@scripts/check-imports.sh build/mingw32/bin
	@cd build/native && ctest --output-on-failure -j $(JOBS)
	@cd build/mingw64 && ctest --output-on-failure

test-asan: setup build-native-asan
	@cd build/native-asan && ctest --output-on-failure -j $(JOBS)

demo: setup build-mingw64
	@scripts/demo.sh

art:
	@scripts/check-art.sh --write

# docs/pages: a picture of every page, taken under Wine.
gallery: setup build-mingw64
	@scripts/gallery.sh

clean:
	rm -rf build out
