# The whole set-up on a fresh Debian 12 machine: `make run` or `make test`.
JOBS ?= $(shell nproc)

.PHONY: all deps build-release build-dev run test test-clang bench server format check-format check-layers check-determinism-release clean

all: build-release

deps:
	@scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

# One quick fight between two roster fighters, played by the demo input script on a fresh data
# folder each time, so that its transcript repeats.
run: build-release
	rm -rf build/run-data
	build/release/bin/game --data build/run-data --seed 9 --input content/InputScripts/FirstLaunch.txt

test: check-format check-layers build-dev
	ctest --preset dev -j $(JOBS)
	$(MAKE) test-clang
	$(MAKE) check-determinism-release

# Routine, lifecycle and fuzz checks built with clang as well (g++ 12 has coroutine faults).
test-clang: deps
	cmake --preset dev-clang
	cmake --build --preset dev-clang -j $(JOBS)
	ctest --preset dev-clang -j $(JOBS)

# Every benchmark, then the three speed figures together (docs/performance.md).
bench: build-release
	@rm -f build/bench.log
	@for b in build/release/bin/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b" 2>&1 | tee -a build/bench.log; done
	@echo "== figures (aims: a fight at 2000 game s per wall s or more, the frame at 1.3 x baseline or less, a second start at 100 ms or less)"
	@grep -o 'game_s_per_wall_s=[0-9.]*[kM]\?' build/bench.log | sed 's/^/bench_fight  /'
	@grep -o 'x_baseline=[0-9.]*' build/bench.log | sed 's/^/bench_core   /'
	@grep -o 'second_start_ms=[0-9.]*' build/bench.log | sed 's/^/bench_shell  /'

server: build-release
	build/release/bin/game-server --db sqlite:game-server.db --static build/content-host

# Applies .clang-format to every tracked C++ file; `make test` fails on an unformatted one.
format: deps
	git ls-files -co --exclude-standard '*.cpp' '*.h' | xargs -r clang-format-14 -i

check-format: deps
	@scripts/check-format

# Fails on an include that crosses the layering of docs/architecture.md.
check-layers: deps
	@scripts/check-layers

# The two-fighter scene's pinned hash in the release build (ctest checks the dev build's).
check-determinism-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target determinism_check game_runner
	build/release/bin/determinism_check
	scripts/check-quick-fight-release

clean:
	rm -rf build
