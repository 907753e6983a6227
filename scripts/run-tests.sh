#!/bin/sh
# Builds everything, then runs every test, each in a private network
# namespace of its own with only the loopback interface
# (tests/support/netns-run.sh).
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
if ! "$top/tests/support/netns-run.sh" true; then
    echo "run-tests: cannot create a private network namespace with loopback multicast;" \
         "run as root or enable unprivileged user namespaces." >&2
    exit 1
fi
cd "$top/build"
ctest --output-on-failure --parallel "$(nproc)"
