# The two commands a newcomer needs, and a few more. Everything is delegated
# to scripts/install-deps (each target installs only the packages of its own
# group, and only those missing), CMake's presets and ctest. `make` alone
# lists the targets.
#
# make run configures build/dev without the tests and the benchmarks, whose
# tools only the test group installs; make test and make tidy configure the
# same folder with them, so each says which it wants.

.PHONY: help run test test-sanitize tidy bench package fuzz

with_tests := -DVANTOREL_BUILD_TESTS=ON -DVANTOREL_BUILD_BENCH=ON

help:
	@echo "make run            install what building and running need, build, start the calculator (no display: on Xvfb, screenshot in build/)"
	@echo "make test           install what the tests need, build everything, run the whole test suite"
	@echo "make test-sanitize  the same with AddressSanitizer + UBSan, and the fuzz harnesses briefly"
	@echo "make tidy           clang-tidy over every source (make test checks the changed ones)"
	@echo "make bench          build optimised and run the benchmarks"
	@echo "make package        build optimised and make a Debian package of it (build/release/*.deb)"
	@echo "make fuzz           the fuzz harnesses, two minutes each (clang, libFuzzer)"

run:
	@scripts/install-deps run
	@cmake --preset dev --log-level=WARNING -DVANTOREL_BUILD_TESTS=OFF -DVANTOREL_BUILD_BENCH=OFF
	@cmake --build --preset dev --target vantorel vantorel-code
	@scripts/run-app build/dev/app/vantorel build/screenshot.png

test:
	@scripts/install-deps test
	@cmake --preset dev --log-level=WARNING $(with_tests)
	@cmake --build --preset dev
	@ctest --preset dev

test-sanitize:
	@scripts/install-deps test fuzz
	@cmake --preset asan --log-level=WARNING -DVANTOREL_BUILD_TESTS=ON
	@cmake --build --preset asan
	@ctest --preset asan

tidy:
	@scripts/install-deps test
	@cmake --preset dev --log-level=WARNING $(with_tests)
	@scripts/check-tidy build/dev

bench:
	@scripts/install-deps bench
	@cmake --preset release --log-level=WARNING -DVANTOREL_BUILD_BENCH=ON
	@cmake --build --preset release
	@scripts/run-benchmarks build/release

package:
	@scripts/install-deps package
	@cmake --preset release --log-level=WARNING -DVANTOREL_BUILD_BENCH=OFF
	@cmake --build --preset release --target vantorel vantorel-code
	@cd build/release && cpack -G DEB

fuzz:
	@scripts/install-deps fuzz
	@scripts/run-fuzzers build/fuzz 120
