# The two commands a newcomer needs:
#   make demo   the wizard under Wine on the built-in simulated PC
#   make test   build everything and run every test (native, native under
#               AddressSanitizer and UBSan, the fuzz targets once over their
#               corpora, then under Wine)
# Both first run scripts/setup.sh, which installs what is missing.
# Also: make fuzz   each input reader's libFuzzer target for FUZZ_SECONDS
#                   (default 180) each; findings in out/fuzz/findings/.

JOBS ?= $(shell nproc)
PRESETS := native native-asan mingw64 mingw32

.PHONY: all setup build test test-native test-asan test-fuzz test-wine fuzz demo demo-boxchooser clean art gallery
# Each step builds or tests with every core already: steps run one at a time.
.NOTPARALLEL:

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

# Every suite runs even when an earlier one fails; the failures are named at the end.
test: build
	@failed=""; \
	for t in test-native test-asan test-fuzz test-wine; do \
	    $(MAKE) --no-print-directory $$t || failed="$$failed $$t"; \
	done; \
	if [ -n "$$failed" ]; then echo "make test: failed:$$failed"; exit 1; fi

test-native: setup build-native
	@cd build/native && ctest --output-on-failure -j $(JOBS)

test-asan: setup build-native-asan
	@cd build/native-asan && ctest --output-on-failure -j $(JOBS)

# The fuzz targets (build/fuzz, clang) once over their seed corpora: a
# reader that crashes or breaks a rule on an input kept there fails.
test-fuzz: setup
	@JOBS=$(JOBS) scripts/fuzz.sh --regress

# Each fuzz target for FUZZ_SECONDS (default 180), one after the other.
fuzz: setup
	@JOBS=$(JOBS) FUZZ_SECONDS=$(or $(FUZZ_SECONDS),180) scripts/fuzz.sh

# The i686 programs are only built and checked (this kernel cannot run them).
# The tests on a real wired network (network namespaces, as root) must run
# here: one that cannot fails instead of being skipped.
test-wine: setup build-mingw64 build-mingw32
	@scripts/check-imports.sh build/mingw32/bin
	@cd build/mingw64 && WIZ_NETNS_REQUIRED=1 ctest --output-on-failure

demo: setup build-mingw64
	@scripts/demo.sh

# The launcher boxchooser.exe, its INI file naming the wizard on the simulated PC.
demo-boxchooser: setup build-mingw64
	@scripts/demo.sh boxchooser

art:
	@scripts/check-art.sh --write

# docs/pages: a picture of every page, taken under Wine.
gallery: setup build-mingw64
	@scripts/gallery.sh

clean:
	rm -rf build out
