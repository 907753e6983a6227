#!/bin/sh
# Configures and builds the display unit and the tests in build/; with target
# names as arguments, builds only those (and what they need).
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-dependencies.sh"
# Paths relative to the checkout, so that another clone of it hits the same
# compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
# Ninja starts a program's compiles while the libraries it links are still
# being built, and costs less per compile than make; a build folder made
# earlier keeps the generator it has.
generator=""
if [ ! -f "$top/build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator="-GNinja"
fi
cmake -S "$top" -B "$top/build" $generator -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=""
for target in "$@"; do
    targets="$targets --target $target"
done
cmake --build "$top/build" --parallel "$(nproc)" $targets
