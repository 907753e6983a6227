#!/bin/sh
# Builds the display unit (not the tests) and starts it with the given
# command-line options.
# It runs in a private network namespace, so it never sends onto this
# machine's network.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh" vgr_display
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
    export QT_QPA_PLATFORM=offscreen
fi
exec "$top/tests/support/netns-run.sh" "$top/build/vgr_display" "$@"
