#!/bin/sh
# The long soak of the running display unit, started by hand: builds, then
# floods the unit with a million valid and hostile datagrams inside a private
# network namespace and prints the figures. Further arguments go to the soak
# program, e.g. --datagrams 200000 --quiet-seconds 10.
set -e
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/scripts/build.sh" vgr_display helper_unitsoak
export QT_QPA_PLATFORM=offscreen
exec "$top/tests/support/netns-run.sh" "$top/build/tests/bin/helper_unitsoak" \
    "$top/build/vgr_display" --datagrams 1000000 --quiet-seconds 60 "$@"
