# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all setup configure build run test sanitize bench fuzz dist deb web web-serve clean

all: build

# Each goal installs what it needs (scripts/setup.sh names the packages per
# purpose): make run only the compiler, cmake and the libraries.
SETUP_FOR ?= run
setup:
	@bash scripts/setup.sh $(SETUP_FOR)

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# STOFFKIT in the user's own program directory ~/STOFFKIT (STOFFKIT_HOME
# names another): the shipped files are brought up to date there, the
# user's files are never touched. build/STOFFKIT holds only what the build
# makes.
run: build
	@bash scripts/adopt_user_files.sh $(BUILD) "$${STOFFKIT_HOME:-$$HOME/STOFFKIT}"
	@$(BUILD)/stoffkit

# Without emscripten the page is not built and the browser tests skip; the
# others all run.
test: SETUP_FOR = test
test: build
	@if command -v emcmake >/dev/null; then JOBS=$(JOBS) bash web/build.sh $(BUILD); \
	else echo "make test: emscripten is not installed: the browser edition is not built, the tests web.* are skipped"; fi
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The tests once more with AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build directory of their own (the fuzz targets have theirs; the
# browser edition is not built there).
SANITIZE_BUILD ?= build-sanitize
sanitize: SETUP_FOR = sanitize
sanitize: setup
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTK_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 900 -E '^(fuzz|web)\.'

bench: build
	@bash bench/run.sh $(BUILD)

fuzz: build
	@JOBS=$(JOBS) bash fuzz/run.sh $(BUILD) long

dist: build
	@cmake --build $(BUILD) --target dist -j $(JOBS)

# The Debian package $(BUILD)/stoffkit_VERSION_ARCH.deb.
deb: SETUP_FOR = deb
deb: build
	@bash packaging/make_deb.sh $(BUILD) . $(BUILD)

# The browser edition in $(BUILD)/web, and a local server to try it.
web: SETUP_FOR = web
web: build
	@JOBS=$(JOBS) bash web/build.sh $(BUILD)

web-serve: web
	@echo "STOFFKIT im Browser: http://127.0.0.1:8080/"
	@python3 -m http.server 8080 --bind 127.0.0.1 --directory $(BUILD)/web

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
