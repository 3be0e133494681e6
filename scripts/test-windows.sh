#!/usr/bin/env bash
# Smoke test of the Windows executable under Wine, headless: started as its
# install copy in a data directory whose path holds Bengali letters and an
# apostrophe, it serves the page, stores a document and returns it byte for
# byte, and the document lands as state.json in that directory.
# Needs build/windows (scripts/build.sh windows).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
exe=$root/build/windows/VESKO-HARDWARE-SHOP.exe
envrun=$root/build/windows/envrun.exe
for f in "$exe" "$envrun"; do
    [ -f "$f" ] || { echo "test-windows: $f is missing; run scripts/build.sh windows" >&2; exit 1; }
done

export LC_ALL=C.UTF-8  # command lines reach Wine as UTF-8
work=$(mktemp -d /tmp/vesko-wine-XXXXXX)
export HOME=$work/home WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
mkdir -p "$HOME"

started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "test-windows: FAIL: $*" >&2; exit 1; }

# The Windows form of a Linux path, on Wine's Z: drive.
winpath() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

# The loopback ports on which the processes of this Wine prefix listen, one a line.
listening_ports() {
    local inodes=" " d fd link hex
    for d in /proc/[0-9]*; do
        { tr '\0' '\n' <"$d/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null || continue
        for fd in "$d"/fd/*; do
            link=$(readlink "$fd" 2>/dev/null) || continue
            case $link in socket:\[*\]) link=${link#socket:[}; inodes+="${link%]} " ;; esac
        done
    done
    for hex in $(awk -v inodes="$inodes" 'NR > 1 && $4 == "0A" && $2 ~ /^0100007F:/ &&
                 index(inodes, " " $10 " ") { split($2, a, ":"); print a[2] }' /proc/net/tcp); do
        echo $((16#$hex))
    done | sort -un
}

# Starts the install copy through envrun (which gives it LOCALAPPDATA) and
# waits until this prefix listens on one port more than before.
start_host() {
    local before=$1 ports
    wine "$work/envrun.exe" --wait "LOCALAPPDATA=$(winpath "$local_app_data")" \
        "$(winpath "$install_dir/VESKO-HARDWARE-SHOP.exe")" >/dev/null 2>&1 &
    started+=($!)
    for _ in $(seq 1 300); do
        ports=$(listening_ports)
        if [ "$(grep -c . <<<"$ports")" -gt "$before" ]; then
            echo "$ports"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

echo "test-windows: preparing a Wine prefix"
wineboot --init >/dev/null 2>&1 || true
wineserver -w

local_app_data="$work/দোকান's ডেটা"
install_dir="$local_app_data/VeskoHardwareShop"
mkdir -p "$install_dir"
cp "$exe" "$install_dir/VESKO-HARDWARE-SHOP.exe"
cp "$envrun" "$work/envrun.exe"

port=$(start_host 0) || fail "the executable did not listen within 30 s"
echo "test-windows: the executable listens on 127.0.0.1:$port"
base="http://127.0.0.1:$port"

# The page.
headers=$(curl -sS -o "$work/page.html" -D - "$base/")
grep -q '^HTTP/1.1 200' <<<"$headers" || fail "GET / did not answer 200"
grep -qi '^Content-Type: text/html; charset=utf-8' <<<"$headers" || fail "GET / is not text/html"
cmp -s "$work/page.html" client/app.html || fail "GET / did not give the embedded page"

# A document with Bengali text and odd spacing, stored and returned byte for byte.
printf '{ "settings" :{"shopName":"ভেস্কো হার্ডওয়্যার","note":"it'"'"'s"},\n\t"sales": [ 1,2 ] }\n' >"$work/doc.json"
answer=$(curl -sS -X POST --data-binary "@$work/doc.json" "$base/api/state")
[ "$answer" = '{"ok":true}' ] || fail "POST /api/state answered: $answer"
curl -sS -o "$work/back.json" "$base/api/state"
cmp -s "$work/doc.json" "$work/back.json" || fail "GET /api/state did not return the stored bytes"
cmp -s "$work/doc.json" "$install_dir/state.json" || fail "state.json is not in the data directory"

# A rebound name is refused.
status=$(curl -sS -o /dev/null -w '%{http_code}' -H "Host: evil.example:$port" "$base/api/state")
[ "$status" = 403 ] || fail "a foreign Host header got $status"

# A second executable binds a port of its own (exclusive binding).
ports=$(start_host 1) || fail "a second executable did not listen beside the first"
second=$(grep -vx "$port" <<<"$ports")
[ -n "$second" ] || fail "the second executable shares port $port"
curl -sS -o "$work/back2.json" "http://127.0.0.1:$second/api/state"
cmp -s "$work/doc.json" "$work/back2.json" || fail "the second executable reads another document"
echo "test-windows: a second executable serves on 127.0.0.1:$second"

echo "test-windows: ok"
