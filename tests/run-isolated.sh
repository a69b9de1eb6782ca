#!/bin/sh
# Runs one test executable in a fresh HOME and XDG tree that is removed afterwards.
#   run-isolated.sh offscreen|rendering|audio|rendering-audio <executable> [arguments...]
# audio: a private sound server with a silent output and a microphone runs for the test, so
# the real audio path works without a sound card; without the server the test is skipped
# (77). The microphone is a pipe, named by QUILLARC_MICROPHONE, that the test feeds in real
# time with 16 kHz mono 16-bit PCM; it hears nothing until the test speaks.
# QUILLARC_SOUND_DEVICES chooses what the server offers: "speaker microphone" (the default),
# "speaker" or "microphone" alone, or "" for a server without devices.
# rendering: a private X server (Xvfb) for the test.
# rendering-audio: as rendering, beside that sound server.
# Whatever way the test ends (passing, failing, crashing, or this script stopped or killed by
# a time-out), the test and the servers started for it end too.
set -eu
mode=$1
shift
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/quillarc-test.XXXXXX")
started=""
# Seconds a process started here may take to end once asked, before it is killed.
stop_grace=10

# Ends the processes started here and waits for them. SIGTERM goes again every second to
# those still running: Xvfb misses one that comes as it goes back to waiting, and sleeps on
# until its next timer, ten minutes away. SIGKILL ends those still running after the grace.
stop_started() {
    running=$started
    ticks=0
    while [ -n "$running" ] && [ "$ticks" -lt $((stop_grace * 10)) ]; do
        if [ $((ticks % 10)) -eq 0 ]; then
            for process in $running; do
                kill "$process" 2>/dev/null || true
            done
        fi
        sleep 0.1
        ticks=$((ticks + 1))
        still=""
        for process in $running; do
            if kill -0 "$process" 2>/dev/null; then
                still="$still $process"
            fi
        done
        running=$still
    done
    for process in $running; do
        kill -s KILL "$process" 2>/dev/null || true
    done
    for process in $started; do
        wait "$process" 2>/dev/null || true
    done
    started=""
}

# Remembers a process started in the background, to be ended with this script.
track() {
    started="$started $1"
    echo "$1" >>"$sandbox/started"
}

# Forgets a process that has ended and been waited for: its number may soon be another's.
forget() {
    kept=""
    for process in $started; do
        if [ "$process" != "$1" ]; then
            kept="$kept $process"
        fi
    done
    started=$kept
    echo "$started" >"$sandbox/started"
}

# A script killed outright runs no trap: a watcher ends what it started, and removes the
# sandbox, once the script is gone. It is stopped first when the script ends by itself.
script=$$
( while kill -0 "$script" 2>/dev/null; do sleep 1; done
  started=$(cat "$sandbox/started" 2>/dev/null || true)
  stop_started
  rm -rf "$sandbox" ) >/dev/null 2>&1 &
watcher=$!

trap 'kill "$watcher" 2>/dev/null || true; stop_started; rm -rf "$sandbox"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/data" "$sandbox/cache" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data" \
       XDG_CACHE_HOME="$sandbox/cache" XDG_RUNTIME_DIR="$sandbox/runtime" TMPDIR="$sandbox"
unset DISPLAY WAYLAND_DISPLAY
# Only read by the sanitizer builds.
export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-suppressions.txt"

# Waits until `condition` holds while process `server` lives, for up to a minute: a busy
# machine may take many seconds to start a server. On failure prints `log` and ends the script.
wait_for_server() {
    condition=$1 server=$2 log=$3 what=$4
    waited=0
    while ! eval "$condition"; do
        if [ "$waited" -ge 600 ] || ! kill -0 "$server" 2>/dev/null; then
            echo "$what did not start:" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}

# Starts the sound server with the devices QUILLARC_SOUND_DEVICES names; the test is
# skipped where there is no sound server.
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
    track "$sound_server"
    wait_for_server '[ -S "$XDG_RUNTIME_DIR/pulse/native" ] && { [ -z "$microphone" ] || [ -p "$microphone" ]; }' \
        "$sound_server" "$sandbox/pulseaudio.log" "the sound server"
}

# Starts a private X server for rendering with OpenGL: the software scene graph draws no
# custom geometry.
start_display() {
    # The server picks a free display itself and writes its number once it takes clients.
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$sandbox/display" >"$sandbox/xvfb.log" 2>&1 &
    display_server=$!
    track "$display_server"
    wait_for_server 'grep -q "^[0-9][0-9]*$" "$sandbox/display"' "$display_server" "$sandbox/xvfb.log" \
        "the X server"
    export DISPLAY=":$(cat "$sandbox/display")" QT_QPA_PLATFORM=xcb
}

# Runs the test in the background, so that a signal to this script is taken at once
# rather than when the test ends, and exits with its status.
run_test() {
    "$@" &
    test_process=$!
    track "$test_process"
    status=0
    wait "$test_process" || status=$?
    forget "$test_process"
    exit "$status"
}

# Under AddressSanitizer the leak checker runs after Mesa has unloaded its GL driver, whose
# memory is then unreachable and cannot even be named. Preloaded (after the sanitizer's
# runtime, which must come first) the driver stays to the end and what it holds stays reachable.
run_rendering_test() {
    sanitizer_runtime=$(ldd "$1" 2>/dev/null | awk '/libasan/ { print $3; exit }')
    gl_driver=$(find /usr/lib -path '*/dri/swrast_dri.so' 2>/dev/null | head -n 1)
    if [ -n "$sanitizer_runtime" ] && [ -n "$gl_driver" ]; then
        set -- env LD_PRELOAD="$sanitizer_runtime $gl_driver" "$@"
    fi
    start_display
    run_test "$@"
}

case "$mode" in
    offscreen)
        export QT_QPA_PLATFORM=offscreen
        run_test "$@" ;;
    audio)
        start_sound_server
        export QT_QPA_PLATFORM=offscreen
        run_test "$@" ;;
    rendering)
        run_rendering_test "$@" ;;
    rendering-audio)
        start_sound_server
        run_rendering_test "$@" ;;
    *)
        echo "unknown mode: $mode" >&2; exit 2 ;;
esac
