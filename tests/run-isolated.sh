#!/bin/sh
# Runs one test executable in a fresh HOME and XDG tree that is removed afterwards.
#   run-isolated.sh offscreen|rendering|audio|rendering-audio <executable> [arguments...]
# audio: a private sound server with a silent output and a microphone runs for the test, so
# the real audio path works without a sound card; without the server the test is skipped
# (77). The microphone is a pipe, named by QUILLARC_MICROPHONE, that the test feeds in real
# time with 16 kHz mono 16-bit PCM; it hears nothing until the test speaks.
# QUILLARC_SOUND_DEVICES chooses what the server offers: "speaker microphone" (the default),
# "speaker" or "microphone" alone, or "" for a server without devices.
# rendering-audio: as rendering, beside that sound server.
set -eu
mode=$1
shift
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/quillarc-test.XXXXXX")
sound_server=""
stop_sound_server() {
    if [ -n "$sound_server" ]; then
        kill "$sound_server" 2>/dev/null || true
        wait "$sound_server" 2>/dev/null || true
        sound_server=""
    fi
}
trap 'stop_sound_server; rm -rf "$sandbox"' EXIT INT TERM
mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/data" "$sandbox/cache" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data" \
       XDG_CACHE_HOME="$sandbox/cache" XDG_RUNTIME_DIR="$sandbox/runtime" TMPDIR="$sandbox"
unset DISPLAY WAYLAND_DISPLAY
# Only read by the sanitizer builds.
export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-suppressions.txt"
start_sound_server() {
    if ! command -v pulseaudio >/dev/null 2>&1; then
        echo "SKIP: pulseaudio is not installed"
        exit 77
    fi
    devices=${QUILLARC_SOUND_DEVICES-speaker microphone}
    set -- -L module-native-protocol-unix
    microphone=""
    case " $devices " in *" speaker "*)
        set -- "$@" -L "module-null-sink sink_name=quillarc_sink" ;;
    esac
    case " $devices " in *" microphone "*)
        microphone="$sandbox/microphone"
        export QUILLARC_MICROPHONE="$microphone"
        set -- "$@" -L "module-pipe-source source_name=quillarc_source file='$microphone' format=s16ne rate=16000 channels=1" ;;
    esac
    pulseaudio -n --daemonize=no --exit-idle-time=-1 "$@" >"$sandbox/pulseaudio.log" 2>&1 &
    sound_server=$!
    waited=0
    while [ ! -S "$XDG_RUNTIME_DIR/pulse/native" ] || { [ -n "$microphone" ] && [ ! -p "$microphone" ]; }; do
        if [ "$waited" -ge 100 ] || ! kill -0 "$sound_server" 2>/dev/null; then
            echo "the sound server did not start:" >&2
            cat "$sandbox/pulseaudio.log" >&2
            exit 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}
run_rendering() {
    # The software scene graph draws no custom geometry: render with OpenGL on Xvfb.
    # Under AddressSanitizer the leak checker runs after Mesa has unloaded its GL
    # driver, whose memory is then unreachable and cannot even be named. Preloaded
    # (after the sanitizer's runtime, which must come first) the driver stays to the
    # end and what it holds stays reachable.
    sanitizer_runtime=$(ldd "$1" 2>/dev/null | awk '/libasan/ { print $3; exit }')
    gl_driver=$(find /usr/lib -path '*/dri/swrast_dri.so' 2>/dev/null | head -n 1)
    if [ -n "$sanitizer_runtime" ] && [ -n "$gl_driver" ]; then
        set -- env LD_PRELOAD="$sanitizer_runtime $gl_driver" "$@"
    fi
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
}
case "$mode" in
    offscreen)
        QT_QPA_PLATFORM=offscreen "$@" ;;
    audio|rendering-audio)
        start_sound_server
        status=0
        if [ "$mode" = audio ]; then
            QT_QPA_PLATFORM=offscreen "$@" || status=$?
        else
            run_rendering "$@" || status=$?
        fi
        stop_sound_server
        exit "$status" ;;
    rendering)
        run_rendering "$@" ;;
    *)
        echo "unknown mode: $mode" >&2; exit 2 ;;
esac
