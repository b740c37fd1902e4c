#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb) with a window manager (openbox), then
# stops both. The server takes the first free display of BORVANTA_PANTALLAS ("first-last",
# 100-199 by default); the command gets DISPLAY and QT_QPA_PLATFORM=xcb.
#   scripts/pantalla_x11.sh build/tests/test_decay
set -uo pipefail

rango=${BORVANTA_PANTALLAS:-100-199}
primera=${rango%-*}
ultima=${rango#*-}

dir=$(mktemp -d)
xvfb=""
openbox=""
parar() {
    [ -n "$openbox" ] && kill "$openbox" 2> /dev/null && wait "$openbox" 2> /dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
    rm -rf "$dir"
}
trap parar EXIT

# Xvfb writes its display number to the descriptor once it takes connections, and ends at
# once when the display is taken. All displays busy: try again for a while.
pantalla=""
for _ in $(seq 1 40); do
    for n in $(seq "$primera" "$ultima"); do
        [ -e "/tmp/.X$n-lock" ] && continue
        : > "$dir/pantalla"
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -displayfd 3 3> "$dir/pantalla" 2> "$dir/xvfb.log" &
        xvfb=$!
        while kill -0 "$xvfb" 2> /dev/null && [ ! -s "$dir/pantalla" ]; do
            sleep 0.05
        done
        if [ -s "$dir/pantalla" ]; then
            pantalla=$n
            break 2
        fi
        wait "$xvfb" 2> /dev/null
        xvfb=""
    done
    sleep 0.5
done
if [ -z "$pantalla" ]; then
    echo "No free X display in $rango." >&2
    exit 1
fi
export DISPLAY=":$pantalla"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$dir}

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "touch $dir/listo" > "$dir/openbox.log" 2>&1 &
openbox=$!
for _ in $(seq 1 200); do
    [ -e "$dir/listo" ] && break
    kill -0 "$openbox" 2> /dev/null || break
    sleep 0.05
done
if [ ! -e "$dir/listo" ]; then
    echo "openbox did not start on $DISPLAY:" >&2
    cat "$dir/openbox.log" >&2
    exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
estado=$?
exit "$estado"
