#!/bin/sh
# Builds everything with the address and undefined-behaviour sanitizers in
# build-sanitized/, then runs every test as scripts/run-tests.sh does, each in
# a private network namespace of its own. Any sanitizer report fails the test
# that caused it. Leaks inside Qt's own libraries and plugins are listed, each
# with its reason, in tests/support/leak-suppressions.txt. Every source is
# compiled alone and without precompiled headers there, so that one that
# compiles only thanks to a neighbour in its unit fails.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-dependencies.sh"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
sanitizers="-fsanitize=address,undefined"
cmake -S "$top" -B "$top/build-sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" \
    -DVGR_TEST_TIMEOUT=1200 -DVGR_SEPARATE_COMPILES=ON
cmake --build "$top/build-sanitized" --parallel "$(nproc)"
if ! "$top/tests/support/netns-run.sh" true; then
    echo "run-sanitized-tests: cannot create a private network namespace with loopback" \
         "multicast; run as root or enable unprivileged user namespaces." >&2
    exit 1
fi
# Whole stacks for every allocation, so that a suppression can name the Qt
# plugin a leak comes from and never hides one of our own.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$top/tests/support/leak-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Those whole stacks make everything several times slower: a test function
# that starts a child program hundreds of times needs more than Qt Test's
# five minutes (and each test more than ctest's usual time, set above).
export QTEST_FUNCTION_TIMEOUT=1200000
# They also stretch work on a program's main thread towards the 15 s after
# which its watchdog ends it: one change of the colour theme takes a tenth of
# a second in the plain build and nearly five seconds here on an idle
# machine, and several times that when every core runs a program. Half as
# many programs as cores leave each main thread a core of its own.
programs=$(( ($(nproc) + 1) / 2 ))
cd "$top/build-sanitized"
ctest --output-on-failure --parallel "$programs"
