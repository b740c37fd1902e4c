#!/usr/bin/env bash
# Counts the Debian packages that programs and libraries need at run time: the packages
# of the libraries ldd lists for the files given, with what apt-get would install for
# them on a system of Debian's required packages (Priority: required) and their
# dependencies, as debootstrap's minbase leaves it. Prints the number of packages and
# their installed size in MiB.
#   bash scripts/contar_paquetes.sh build/borvanta /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so
set -euo pipefail
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT

# The package of each library; merged /usr lists a file under one of its two names.
ldd "$@" | awk '$2 == "=>" && $3 ~ /^\// {print $3} $1 ~ /^\// && NF > 1 {print $1}' | sort -u |
    while read -r biblioteca; do
        dpkg -S "$biblioteca" 2>/dev/null || dpkg -S "/usr$biblioteca" 2>/dev/null ||
            dpkg -S "${biblioteca#/usr}" 2>/dev/null || echo "sin paquete: $biblioteca" >&2
    done | cut -d: -f1 | sort -u > "$temporal/paquetes"

# What apt-get would install on a system that holds the packages given in the status file.
simular() {
    apt-get install -s -qq --no-install-recommends -o Dir::State::status="$temporal/status" \
        -o Dir::State::extended_states="$temporal/extended_states" "$@" |
        awk '$1 == "Inst" {sub(/^\(/, "", $3); print $2 "=" $3}'
}
apt-cache dumpavail > "$temporal/disponibles"
: > "$temporal/status"
: > "$temporal/extended_states"
mapfile -t requeridos < <(awk -v RS= '/\nPriority: required\n/' "$temporal/disponibles" |
    awk '/^Package:/ {print $2}' | sort -u)
simular "${requeridos[@]}" > "$temporal/base"
awk -v RS= -v ORS='\n\n' 'NR == FNR {split($0, l, "\n"); for (i in l) base[l[i]]; next}
    {match($0, /(^|\n)Package: [^\n]*/); p = substr($0, RSTART, RLENGTH); sub(/.*Package: /, "", p)
     match($0, /\nVersion: [^\n]*/); v = substr($0, RSTART + 10, RLENGTH - 10)
     if ((p "=" v) in base) {sub(/\n/, "\nStatus: install ok installed\n"); print}}' \
    "$temporal/base" "$temporal/disponibles" > "$temporal/status.nuevo"
mv "$temporal/status.nuevo" "$temporal/status"

mapfile -t paquetes < "$temporal/paquetes"
mapfile -t instalados < <(simular "${paquetes[@]}")
apt-cache show "${instalados[@]}" |
    awk '/^Installed-Size:/ {kib += $2; n++} END {printf "%d packages, %.1f MiB\n", n, kib / 1024}'
