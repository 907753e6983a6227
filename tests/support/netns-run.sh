#!/bin/sh
# Runs a program inside a private network namespace that has only the loopback
# interface, with multicast routed over it, so nothing it sends leaves this
# machine and tests running in parallel never hear each other.
if [ "$#" -lt 1 ]; then
    echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
if [ -z "$VGR_IN_NETNS" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        exec unshare --net env VGR_IN_NETNS=1 "$0" "$@"
    fi
    exec unshare --user --map-root-user --net env VGR_IN_NETNS=1 "$0" "$@"
fi
ip link set lo up && ip link set lo multicast on && ip route add 224.0.0.0/4 dev lo || {
    echo "netns-run: cannot set up loopback multicast in the namespace" >&2
    exit 2
}
exec "$@"
