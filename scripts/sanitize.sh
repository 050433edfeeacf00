#!/usr/bin/env bash
# Builds everything under one sanitizer in a build folder of its own and runs the whole suite.
#   scripts/sanitize.sh address   ->  build-asan, address and undefined behaviour
#   scripts/sanitize.sh thread    ->  build-tsan
# With --logic after the kind, only the logic and its tests, without the window (CI runs
#   scripts/sanitize.sh address --logic  ->  build-asan-logic).
# QUVOLO_JOBS sets the build's parallelism (default: all cores); further arguments go to ctest,
# e.g. scripts/sanitize.sh address -R deals_tests
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/sanitize.sh thread|address [--logic] [CTEST ARGS...]" >&2
    exit 2
}
[[ $# -ge 1 ]] || usage
kind=$1
shift
gui=ON
suffix=
if [[ ${1:-} == --logic ]]; then
    gui=OFF
    suffix=-logic
    shift
fi
case "$kind" in
    address)
        sanitizers=address,undefined
        build_dir=build-asan
        # Leaks are findings too; an undefined-behaviour report fails the test, not just prints.
        export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}
        export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
        ;;
    thread)
        sanitizers=thread
        build_dir=build-tsan
        export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
        ;;
    *) usage ;;
esac

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
build_dir=$build_dir$suffix
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUVOLO_BENCH=OFF \
    -DQUVOLO_GUI="$gui" -DQUVOLO_SANITIZE="$sanitizers" "${launcher[@]}" >/dev/null
cmake --build "$build_dir" --parallel "${QUVOLO_JOBS:-$(nproc)}"
ctest --test-dir "$build_dir" --output-on-failure "$@"
