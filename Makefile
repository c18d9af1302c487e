# The two commands a newcomer needs, and a few more. Everything is delegated
# to scripts/install-deps, CMake's presets and ctest.
#
#   make run            install what is missing, build, start the calculator
#   make test           install what is missing, build, run every test
#   make test-sanitize  the same with AddressSanitizer + UBSan
#   make tidy           clang-tidy over every source (make test checks the changed ones)
#   make bench          build optimised and run the benchmarks
#   make package        build optimised and make a Debian package of it
#   make fuzz           the fuzz harnesses, two minutes each (clang, libFuzzer)

.PHONY: run test test-sanitize tidy bench package fuzz deps

deps:
	@scripts/install-deps

run: deps
	@cmake --preset dev --log-level=WARNING
	@cmake --build --preset dev --target vantorel vantorel-code
	@scripts/run-app build/dev/app/vantorel build/screenshot.png

test: deps
	@cmake --preset dev --log-level=WARNING
	@cmake --build --preset dev
	@ctest --preset dev

test-sanitize: deps
	@cmake --preset asan --log-level=WARNING
	@cmake --build --preset asan
	@ctest --preset asan

tidy: deps
	@cmake --preset dev --log-level=WARNING
	@scripts/check-tidy build/dev

bench: deps
	@cmake --preset release --log-level=WARNING
	@cmake --build --preset release
	@scripts/run-benchmarks build/release

package: deps
	@cmake --preset release --log-level=WARNING
	@cmake --build --preset release --target vantorel vantorel-code
	@cd build/release && cpack -G DEB

fuzz: deps
	@scripts/run-fuzzers build/fuzz 120
