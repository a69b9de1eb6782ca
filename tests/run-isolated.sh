#!/bin/sh
# Runs one test executable in a fresh HOME and XDG tree that is removed afterwards.
#   run-isolated.sh offscreen|rendering <executable> [arguments...]
set -eu
mode=$1
shift
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/quillarc-test.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT INT TERM
mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/data" "$sandbox/cache" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data" \
       XDG_CACHE_HOME="$sandbox/cache" XDG_RUNTIME_DIR="$sandbox/runtime" TMPDIR="$sandbox"
unset DISPLAY WAYLAND_DISPLAY
case "$mode" in
    offscreen)
        QT_QPA_PLATFORM=offscreen "$@" ;;
    rendering)
        # The software scene graph draws no custom geometry: render with OpenGL on Xvfb.
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" QT_QPA_PLATFORM=xcb \
            xvfb-run -a -s "-screen 0 1600x1200x24" "$@" ;;
    *)
        echo "unknown mode: $mode" >&2; exit 2 ;;
esac
