#!/bin/sh
# Redraws the system tile and check-box pictures in resources/ (see
# drawsystempictures.cpp). Needs the Qt 5 development files and a compiler.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++17 -fPIC -o "$work/drawsystempictures" "$top/scripts/drawsystempictures.cpp" \
    $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen "$work/drawsystempictures" "$top/resources"
