#!/usr/bin/env bash
# The Windows executable under Wine, headless.
# Smoke test: started as its install copy in a data directory whose path holds
# Bengali letters and an apostrophe, it serves the page, stores a document and
# returns it byte for byte, and the document lands as state.json there; the
# next saves keep the automatic copies in backups\ and the host lists them;
# an archive of a closed year is written once into archives\ and never replaced.
# Revisioned saves: the tag, the conflict answer, two executables saving the
# same version at once under the shared lock (one wins, the other is told),
# no temporary file left, READ_FAILED while another program holds state.json
# without sharing, and a save that waits out such a program (holding
# state.json or the lock file) for up to 3 s. A large document sent in pieces
# both ways, and a save while a slow load is still being sent. An endless
# chunk extension answered 400, a save over the body limit 413, and backup
# copies cut off half-way removed at start-up and by the next copy.
# Installation and app window: stand-ins of our own for PowerShell, Chrome,
# Edge and rundll32 record how the executable starts them. A first start from
# a downloads folder installs and relaunches; a start while the install copy
# runs serves by itself; a start of the install copy through its path in other
# letter case installs nothing; the browsers are tried in their order.
# Needs build/windows (scripts/build.sh windows), or $VESKO_WINDOWS_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${VESKO_WINDOWS_BUILD:-$root/build/windows}
exe=$build/VESKO-HARDWARE-SHOP.exe
envrun=$build/envrun.exe
standin=$build/standin.exe
holdfile=$build/holdfile.exe
for f in "$exe" "$envrun" "$standin" "$holdfile"; do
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

# The processes of this Wine prefix, their /proc directories one a line (one
# grep over every environment, so that a busy machine is read quickly).
prefix_processes() {
    grep -lzxF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null | sed 's,/environ$,,' || true
}

# The loopback ports on which the processes of this Wine prefix listen, one a line.
listening_ports() {
    local inodes=" " d fd link hex
    for d in $(prefix_processes); do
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

# Starts a program through envrun, which gives it LOCALAPPDATA (the value of
# $lad, in Windows form) and the stand-ins' log. With "--wait" it waits for the
# program and returns its exit status.
run_windows() {
    local wait=()
    if [ "$1" = --wait ]; then wait=(--wait); shift; fi
    local cmd=(wine "$work/envrun.exe" "${wait[@]}" "VESKO_STANDIN_LOG=$(winpath "$log")"
               "LOCALAPPDATA=$lad" -- "$1")
    if [ ${#wait[@]} -gt 0 ]; then
        "${cmd[@]}" >/dev/null 2>&1
    else
        "${cmd[@]}" >/dev/null 2>&1 &
        started+=($!)
    fi
}

# Waits until this prefix listens on more ports than $1; prints the ports.
wait_for_ports() {
    local before=$1 ports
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

# Starts the install copy and waits until this prefix listens on one port more than before.
start_host() {
    run_windows "$(winpath "$install_dir/VESKO-HARDWARE-SHOP.exe")"
    wait_for_ports "$1"
}

# The host processes of this prefix, "pid<TAB>program" a line (Wine shows a
# Windows program's own path as its first argument).
host_processes() {
    local d program
    for d in $(prefix_processes); do
        program=$(head -z -n1 "$d/cmdline" 2>/dev/null | tr -d '\0') || continue
        [ "$(awk '{ print $3 }' "$d/stat" 2>/dev/null)" != Z ] || continue
        case ${program,,} in *vesko-hardware-shop.exe) printf '%s\t%s\n' "${d#/proc/}" "$program" ;; esac
    done
}

# Ends the host processes of this prefix (started by this test) by their ids.
stop_hosts() {
    local pids
    pids=$(host_processes | cut -f1)
    [ -n "$pids" ] || return 0
    kill $pids 2>/dev/null || true
    for _ in $(seq 1 100); do
        [ -z "$(host_processes)" ] && return 0
        sleep 0.1
    done
    fail "host processes did not end: $pids"
}

# The starts that the stand-ins recorded for one program (its Windows path),
# one a line: the path, then each argument, each field followed by 0x1F.
starts_of() {
    P=$1 awk -F'\037' '$1 == ENVIRON["P"]' "$log"
}

# Waits until PROGRAM has been started, then checks that it was started once,
# with exactly the arguments given.
expect_start() {
    local program=$1 lines i
    shift
    for _ in $(seq 1 100); do
        lines=$(starts_of "$program")
        [ -z "$lines" ] || break
        sleep 0.1
    done
    [ -n "$lines" ] || fail "$program was not started"
    [ "$(grep -c . <<<"$lines")" = 1 ] || fail "$program was started more than once"
    local got want=("$program" "$@")
    IFS=$'\x1f' read -r -a got <<<"$lines"
    [ ${#got[@]} = ${#want[@]} ] || fail "$program got $((${#got[@]} - 1)) arguments: ${got[*]:1}"
    for i in "${!want[@]}"; do
        [ "${got[$i]}" = "${want[$i]}" ] || fail "argument $i of $program: '${got[$i]}', not '${want[$i]}'"
    done
}

# The three arguments of an app window.
app_window() { printf '%s\n' "--app=http://127.0.0.1:$1/" --window-size=1280,820 --new-window; }

# The stand-ins: PowerShell and rundll32 first on the search path (WINEPATH
# comes before system32 there), the browsers in program folders of our own
# (Wine takes PROGRAMFILES and PROGRAMFILES(X86) from its registry).
standins=$work/standins programs=$work/programs programs86=$work/programs-x86
log=$work/started.log
mkdir -p "$standins" "$programs" "$programs86"
cp "$standin" "$standins/powershell.exe"
cp "$standin" "$standins/rundll32.exe"
: >"$log"
export WINEPATH
WINEPATH=$(winpath "$standins")
chrome_under() { printf '%s/Google/Chrome/Application/chrome.exe' "$1"; }
edge_under() { printf '%s/Microsoft/Edge/Application/msedge.exe' "$1"; }
place_standin() { mkdir -p "$(dirname "$1")" && cp "$standin" "$1"; }

echo "test-windows: preparing a Wine prefix"
wineboot --init >/dev/null 2>&1 || true
wineserver -w
key='HKLM\Software\Microsoft\Windows\CurrentVersion'
wine reg add "$key" /v ProgramFilesDir /t REG_SZ /d "$(winpath "$programs")" /f >/dev/null 2>&1
wine reg add "$key" /v "ProgramFilesDir (x86)" /t REG_SZ /d "$(winpath "$programs86")" /f >/dev/null 2>&1

local_app_data="$work/দোকান's ডেটা"
lad=$(winpath "$local_app_data")
install_dir="$local_app_data/VeskoHardwareShop"
mkdir -p "$install_dir"
cp "$exe" "$install_dir/VESKO-HARDWARE-SHOP.exe"
cp "$envrun" "$work/envrun.exe"

# The page's heartbeats, as an open page sends them, to every executable of
# this prefix that listens: none of them ends on its own while the test runs,
# however slowly a busy machine runs it.
(
    while sleep 15; do
        for p in $(listening_ports); do
            curl -sS -o /dev/null -m 5 -X POST "http://127.0.0.1:$p/api/heartbeat" 2>/dev/null || true
        done
    done
) &
started+=($!)

port=$(start_host 0) || fail "the executable did not listen within 30 s"
echo "test-windows: the executable listens on 127.0.0.1:$port"
base="http://127.0.0.1:$port"

# No browser in any program folder: the default browser through rundll32.
expect_start "$(winpath "$standins/rundll32.exe")" url.dll,FileProtocolHandler "$base/"
[ -z "$(starts_of "$(winpath "$standins/powershell.exe")")" ] || fail "the install copy ran the shortcut command"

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

# The next save keeps the day's copy of the stored document in backups\,
# named by the local date; the host lists it and serves it byte for byte.
answer=$(curl -sS -X POST --data-binary '{"next":1}' "$base/api/state")
[ "$answer" = '{"ok":true}' ] || fail "the second POST /api/state answered: $answer"
daily="state-$(date +%F).json"
[ "$(ls "$install_dir/backups")" = "$daily" ] || fail "backups holds: $(ls "$install_dir/backups" | tr '\n' ' ')"
cmp -s "$work/doc.json" "$install_dir/backups/$daily" || fail "the day's copy is not the stored document"
listing=$(curl -sS "$base/api/backups")
[ "$listing" = "[{\"name\":\"$daily\",\"date\":\"$(date +%F)\",\"bytes\":$(stat -c %s "$work/doc.json")}]" ] ||
    fail "GET /api/backups answered: $listing"
curl -sS -o "$work/copy.json" "$base/api/backups/$daily"
cmp -s "$work/doc.json" "$work/copy.json" || fail "GET /api/backups/$daily did not return the copy's bytes"
# A wholesale replacement keeps a timed copy even so.
curl -sS -X POST -H 'X-Restore: 1' --data-binary '{"next":2}' "$base/api/state" >/dev/null
timed=$(ls "$install_dir/backups" | grep -v -x -F "$daily" || true)
[[ $timed =~ ^state-$(date +%F)-[0-9]{6}\.json$ ]] || fail "no timed copy before a replacement: $timed"
[ "$(cat "$install_dir/backups/$timed")" = '{"next":1}' ] || fail "the timed copy is not the replaced document"

# A save sent as its difference from the stored version ({"next":2}): a copy
# from the middle of the stored file and bytes of its own make the document.
stored_tag=$(curl -sS -D - -o /dev/null "$base/api/state" | tr -d '\r' | awk 'tolower($1) == "etag:" { print $2 }')
own=',"shop":"ভেস্কো"}'
{ printf 'i1\n{c1,8\n'; printf 'i%d\n%s' "$(printf '%s' "$own" | wc -c)" "$own"; } >"$work/splice.txt"
answer=$(curl -sS -X POST -H "If-Match: $stored_tag" --data-binary "@$work/splice.txt" "$base/api/state/splice")
[ "$answer" = '{"ok":true}' ] || fail "a save sent as its difference answered: $answer"
[ "$(cat "$install_dir/state.json")" = '{"next":2,"shop":"ভেস্কো"}' ] ||
    fail "the difference made: $(cat "$install_dir/state.json")"
status=$(curl -sS -o "$work/answer.txt" -w '%{http_code}' -H "If-Match: $stored_tag" \
    --data-binary "@$work/splice.txt" "$base/api/state/splice")
[ "$status" = 409 ] || fail "a difference from a version no longer stored got $status"
echo "test-windows: a save sent as its difference"

# An archive of a closed year goes into archives\ beside state.json through
# the rename that never replaces a file; listed and served byte for byte. The
# same bytes again are no change; other bytes never replace it.
archive="books-2024-07_2025-06.json"
printf '{ "sales":[{"customer":"দোকান"}],\n\t"year":"2024-25" }' >"$work/archive.json"
post_archive() {
    curl -sS -o "$work/answer.txt" -w '%{http_code} ' -X POST --data-binary "$1" "$base/api/archives/$archive"
    cat "$work/answer.txt"
}
answer=$(post_archive "@$work/archive.json")
[ "$answer" = '201 {"ok":true}' ] || fail "a new archive was answered: $answer"
cmp -s "$work/archive.json" "$install_dir/archives/$archive" || fail "the archive's file is not the bytes sent"
listing=$(curl -sS "$base/api/archives")
[ "$listing" = "[{\"name\":\"$archive\",\"bytes\":$(stat -c %s "$work/archive.json")}]" ] ||
    fail "GET /api/archives answered: $listing"
curl -sS -o "$work/archive-back.json" "$base/api/archives/$archive"
cmp -s "$work/archive.json" "$work/archive-back.json" || fail "GET /api/archives/$archive did not return the archive's bytes"
answer=$(post_archive "@$work/archive.json")
[ "$answer" = '200 {"ok":true}' ] || fail "the same archive again was answered: $answer"
answer=$(post_archive '{"other":1}')
[ "$answer" = '409 {"ok":false,"error":"ARCHIVE_EXISTS"}' ] || fail "another archive under a taken name was answered: $answer"
cmp -s "$work/archive.json" "$install_dir/archives/$archive" || fail "a refused archive changed the file"
[ "$(ls "$install_dir/archives")" = "$archive" ] || fail "archives holds: $(ls "$install_dir/archives" | tr '\n' ' ')"
echo "test-windows: an archive written once, listed, served, and never replaced"

# A rebound name is refused.
status=$(curl -sS -o /dev/null -w '%{http_code}' -H "Host: evil.example:$port" "$base/api/state")
[ "$status" = 403 ] || fail "a foreign Host header got $status"

# A second executable binds a port of its own (exclusive binding).
ports=$(start_host 1) || fail "a second executable did not listen beside the first"
second=$(grep -vx "$port" <<<"$ports")
[ -n "$second" ] || fail "the second executable shares port $port"
curl -sS -o "$work/back2.json" "http://127.0.0.1:$second/api/state"
cmp -s "$install_dir/state.json" "$work/back2.json" || fail "the second executable reads another document"
echo "test-windows: a second executable serves on 127.0.0.1:$second"

# ---- Revisioned saves, with both executables on one data directory.
etag_of() { curl -sS -D - -o /dev/null "$1/api/state" | tr -d '\r' | awk 'tolower($1) == "etag:" { print $2 }'; }
other="http://127.0.0.1:$second"
tag=$(etag_of "$base")
[[ $tag =~ ^\"[0-9a-f]{16}\"$ ]] || fail "GET /api/state carried the tag '$tag'"
[ "$(etag_of "$other")" = "$tag" ] || fail "the two executables give different tags for one document"
beat_tag=$(curl -sS -D - -o /dev/null -X POST "$base/api/heartbeat" | tr -d '\r' | awk 'tolower($1) == "x-state-etag:" { print $2 }')
[ "$beat_tag" = "$tag" ] || fail "the heartbeat carried the tag '$beat_tag', not $tag"
cp "$install_dir/state.json" "$work/before.json"
status=$(curl -sS -o "$work/answer.txt" -w '%{http_code}' -H 'If-Match: "0123456789abcdef"' \
    --data-binary '{"stale":1}' "$base/api/state")
[ "$status" = 409 ] && [ "$(cat "$work/answer.txt")" = STATE_CONFLICT ] || fail "a stale If-Match got $status"
cmp -s "$work/before.json" "$install_dir/state.json" || fail "a refused save changed state.json"

# Tags name the stored bytes, so each round saves bytes never stored before:
# saving the bytes already stored again leaves the version (and its tag) as it was.
for round in 1 2 3; do
    printf '"%s%d"' "$(head -c 2000000 /dev/zero | tr '\0' a)" "$round" >"$work/a.json"
    printf '"%s%d"' "$(head -c 2000000 /dev/zero | tr '\0' b)" "$round" >"$work/b.json"
    tag=$(etag_of "$base")
    curl -sS -o /dev/null -w '%{http_code}' -H "If-Match: $tag" --data-binary "@$work/a.json" \
        "$base/api/state" >"$work/status-a" &
    saving=$!
    curl -sS -o /dev/null -w '%{http_code}' -H "If-Match: $tag" --data-binary "@$work/b.json" \
        "$other/api/state" >"$work/status-b"
    wait "$saving"
    statuses="$(cat "$work/status-a") $(cat "$work/status-b")"
    case $statuses in
        "200 409") cmp -s "$work/a.json" "$install_dir/state.json" || fail "round $round: the first save won but is not stored" ;;
        "409 200") cmp -s "$work/b.json" "$install_dir/state.json" || fail "round $round: the second save won but is not stored" ;;
        *) fail "round $round: two saves of one version were answered $statuses" ;;
    esac
    [ "$(etag_of "$base")" = "$(etag_of "$other")" ] || fail "round $round: the executables disagree on the tag"
done
leftovers=$(find "$install_dir" -maxdepth 1 -name '*.tmp')
[ -z "$leftovers" ] || fail "temporary files were left: $leftovers"
echo "test-windows: tags, If-Match and two executables saving at once under the lock"

# Another program holds state.json without sharing it.
# A holder that ends without holding (the file was open elsewhere for a
# moment, say the host's own lock file during a save) is started again; one
# that is slow to start under a busy Wine is waited for.
hold() {  # hold FILE MILLISECONDS: returns once the file is held
    rm -f "$work/held"
    for _ in $(seq 1 5); do
        wine "$work/holdfile.exe" "$(winpath "$1")" "$2" "$(winpath "$work/held")" >/dev/null 2>&1 &
        holder=$!
        started+=($holder)
        for _ in $(seq 1 300); do
            [ -e "$work/held" ] && return 0
            kill -0 "$holder" 2>/dev/null || break
            sleep 0.1
        done
        [ -e "$work/held" ] && return 0
        kill -0 "$holder" 2>/dev/null && break
    done
    fail "holdfile did not hold $1"
}
cp "$holdfile" "$work/holdfile.exe"
stored_before=$(cat "$install_dir/state.json")
hold "$install_dir/state.json" 6000
status=$(curl -sS -o "$work/answer.txt" -w '%{http_code}' "$base/api/state")
[ "$status" = 500 ] && [ "$(cat "$work/answer.txt")" = READ_FAILED ] || fail "a held state.json was read as $status $(head -c 40 "$work/answer.txt")"
status=$(curl -sS -o "$work/answer.txt" -w '%{http_code}' --data-binary '{"late":1}' "$base/api/state")
[ "$status" = 500 ] && [ "$(cat "$work/answer.txt")" = SAVE_FAILED ] || fail "a save over a state.json held for 6 s got $status"
wait "$holder" || true
[ "$(cat "$install_dir/state.json")" = "$stored_before" ] || fail "a failed save changed state.json"
# Held for a second only: the save waits for it and succeeds.
hold "$install_dir/state.json" 1000
status=$(curl -sS -o /dev/null -w '%{http_code}' --data-binary '{"patient":1}' "$base/api/state")
[ "$status" = 200 ] || fail "a save over a state.json held for 1 s got $status"
wait "$holder" || true
[ "$(cat "$install_dir/state.json")" = '{"patient":1}' ] || fail "the patient save is not stored"
leftovers=$(find "$install_dir" -maxdepth 1 -name '*.tmp')
[ -z "$leftovers" ] || fail "temporary files were left: $leftovers"
# The lock file held for a second: the save waits for it as well.
hold "$install_dir/state.json.lock" 1000
status=$(curl -sS -o /dev/null -w '%{http_code}' --data-binary '{"locked":1}' "$base/api/state")
[ "$status" = 200 ] || fail "a save while the lock file was held for 1 s got $status"
wait "$holder" || true
[ "$(cat "$install_dir/state.json")" = '{"locked":1}' ] || fail "the save that waited for the lock file is not stored"
echo "test-windows: READ_FAILED while state.json is held, and saves that wait up to 3 s for it"

# A large document both ways, sent in pieces; a save while a slow load is
# still being sent (far more than the socket buffers hold) leaves that load
# with the whole old document and its tag, though the file being read cannot
# simply be replaced on Windows.
{ printf '"'; head -c 24000000 /dev/zero | tr '\0' o; printf '"'; } >"$work/big.json"
answer=$(curl -sS -X POST --data-binary "@$work/big.json" "$base/api/state")
[ "$answer" = '{"ok":true}' ] || fail "a 24 MB save answered: $(head -c 80 <<<"$answer")"
curl -sS -o "$work/big-back.json" "$base/api/state"
cmp -s "$work/big.json" "$work/big-back.json" || fail "the 24 MB document did not come back byte for byte"
big_tag=$(etag_of "$base")
curl -sS --limit-rate 4M -D "$work/slow.head" -o "$work/slow.json" "$base/api/state" &
slow=$!
sleep 1
status=$(curl -sS -o /dev/null -w '%{http_code}' --data-binary '{"during":1}' "$base/api/state")
[ "$status" = 200 ] || fail "a save during a slow load got $status"
[ "$(cat "$install_dir/state.json")" = '{"during":1}' ] || fail "the save during a slow load is not stored"
wait "$slow" || fail "the slow load failed"
cmp -s "$work/big.json" "$work/slow.json" || fail "the slow load did not get the whole old document"
slow_tag=$(tr -d '\r' <"$work/slow.head" | awk 'tolower($1) == "etag:" { print $2 }')
[ "$slow_tag" = "$big_tag" ] || fail "the slow load carried the tag '$slow_tag', not $big_tag"
leftovers=$(find "$install_dir" -maxdepth 1 \( -name '*.tmp' -o -name '*.old' \))
[ -z "$leftovers" ] || fail "files were left beside state.json: $leftovers"
echo "test-windows: a 24 MB document both ways, and a save during a slow load"

# A request on a connection of its own; prints the status line of the answer
# (empty when none comes within 10 s). Any bytes after the head come from
# standard input, sent until the host stops taking them.
raw_request() {
    local head=$1 line=
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf '%b' "$head" >&3
    cat >&3 2>/dev/null || true
    IFS= read -r -t 10 line <&3 || true
    exec 3<&-
    printf '%s' "${line%$'\r'}"
}
# A chunk-size line that never ends is refused, not held; the host serves on.
status=$(head -c 1000000 /dev/zero | tr '\0' e |
    raw_request "POST /api/state HTTP/1.1\r\nHost: 127.0.0.1:$port\r\nTransfer-Encoding: chunked\r\n\r\n1;x=" || true)
[[ $status == "HTTP/1.1 400 "* ]] || fail "an endless chunk extension was answered '$status'"
# A save declared over the body limit is refused whole at once.
status=$(raw_request "POST /api/state HTTP/1.1\r\nHost: 127.0.0.1:$port\r\nContent-Length: 269484032\r\n\r\n" </dev/null)
[[ $status == "HTTP/1.1 413 "* ]] || fail "a save over the body limit was answered '$status'"
[ "$(cat "$install_dir/state.json")" = '{"during":1}' ] || fail "a refused save changed state.json"
status=$(curl -sS -o /dev/null -w '%{http_code}' -X POST "$base/api/heartbeat")
[ "$status" = 200 ] || fail "the heartbeat after the refusals got $status"
echo "test-windows: an endless chunk extension answered 400, a save over the limit 413"
stop_hosts

# A temporary file left by a crash is removed when the next executable
# starts, and so are backup copies cut off half-way (a previous day's too).
printf 'half a save' >"$install_dir/state.json.0123456789abcdef.tmp"
printf '{"half":' >"$install_dir/backups/state-2020-01-01.json.tmp"
printf '{"half":' >"$install_dir/backups/state-$(date +%F).json.tmp"
printf '{"half":' >"$install_dir/archives/books-2023-07_2024-06.json.0123456789abcdef.tmp"
port=$(start_host 0) || fail "the executable did not listen again"
for _ in $(seq 1 50); do [ -e "$install_dir/state.json.0123456789abcdef.tmp" ] || break; sleep 0.1; done
[ ! -e "$install_dir/state.json.0123456789abcdef.tmp" ] || fail "a temporary file of a crash was left at start-up"
leftovers=$(find "$install_dir/backups" "$install_dir/archives" -name '*.tmp')
[ -z "$leftovers" ] || fail "backup copies or archives cut off half-way were left at start-up: $leftovers"
base="http://127.0.0.1:$port"
# One cut off while the host runs goes with the next copy.
printf '[1,' >"$install_dir/backups/state-2020-01-02.json.tmp"
curl -sS -X POST -H 'X-Restore: 1' --data-binary '{"after":1}' "$base/api/state" >/dev/null
leftovers=$(find "$install_dir/backups" -name '*.tmp')
[ -z "$leftovers" ] || fail "a backup copy cut off half-way was left after the next copy: $leftovers"
echo "test-windows: leftovers of saves, backup copies and archives removed at start-up, of copies by the next copy"
stop_hosts

# ---- Installation: a first start from a downloads folder, with Chrome under
# both program folders. The data directory does not exist yet.
fresh="$work/প্রথম's ডেটা"
lad=$(winpath "$fresh")
installed="$fresh/VeskoHardwareShop/VESKO-HARDWARE-SHOP.exe"
downloaded="$work/downloads/VESKO-HARDWARE-SHOP.exe"
mkdir -p "$work/downloads"
cp "$exe" "$downloaded"
place_standin "$(chrome_under "$programs")"
place_standin "$(chrome_under "$programs86")"
: >"$log"
status=0
run_windows --wait "$(winpath "$downloaded")" || status=$?
[ "$status" = 0 ] || fail "the first start ended with status $status"
cmp -s "$downloaded" "$installed" || fail "the install copy is not the downloaded executable"
[ ! -e "$installed.new" ] || fail "the temporary install file was left behind"

# The shortcut command: seven arguments, the apostrophe doubled in both paths.
quoted_dir="$(winpath "$work")\\প্রথম''s ডেটা\\VeskoHardwareShop"
expect_start "$(winpath "$standins/powershell.exe")" -NoProfile -WindowStyle Hidden \
    -ExecutionPolicy Bypass -Command \
    "\$d=[Environment]::GetFolderPath('Desktop'); \$w=New-Object -ComObject WScript.Shell; \$s=\$w.CreateShortcut((Join-Path \$d 'VESKO HARDWARE SHOP.lnk')); \$s.TargetPath='$quoted_dir\\VESKO-HARDWARE-SHOP.exe'; \$s.WorkingDirectory='$quoted_dir'; \$s.Save()"

# The install copy serves and opens the page with the Chrome under PROGRAMFILES.
port=$(wait_for_ports 0) || fail "the install copy did not listen"
[ "$(host_processes | cut -f2)" = "$(winpath "$installed")" ] || fail "not the install copy serves: $(host_processes)"
status=$(curl -sS -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port/")
[ "$status" = 200 ] || fail "the install copy answered GET / with $status"
mapfile -t want < <(app_window "$port")
expect_start "$(winpath "$(chrome_under "$programs")")" "${want[@]}"
[ -z "$(starts_of "$(winpath "$(chrome_under "$programs86")")")" ] || fail "the Chrome under PROGRAMFILES(X86) was started"
echo "test-windows: a first start installed, ran the shortcut command and relaunched on 127.0.0.1:$port"

# ---- A start of the downloaded executable while the install copy runs: the
# running copy cannot be replaced, so the started process serves by itself.
: >"$log"
run_windows "$(winpath "$downloaded")"
ports=$(wait_for_ports 1) || fail "a start beside the running install copy did not serve"
second=$(grep -vx "$port" <<<"$ports")
[ ! -e "$installed.new" ] || fail "the temporary install file was left behind"
cmp -s "$downloaded" "$installed" || fail "the running install copy was changed"
mapfile -t want < <(app_window "$second")
expect_start "$(winpath "$(chrome_under "$programs")")" "${want[@]}"
[ -z "$(starts_of "$(winpath "$standins/powershell.exe")")" ] || fail "the shortcut command ran although nothing was installed"
host_processes | cut -f2 | grep -qxF "$(winpath "$downloaded")" || fail "the downloaded executable does not serve"
echo "test-windows: a start beside the running install copy serves by itself on 127.0.0.1:$second"
stop_hosts

# ---- The install copy started through its path in other letter case, with
# LOCALAPPDATA in forward slashes, a ".." and capitals: recognised, so a
# temporary install file left from an interrupted start stays as it is.
# Chrome's name under PROGRAMFILES is a directory; Edge is only under
# PROGRAMFILES(X86).
rm -f "$(chrome_under "$programs")" "$(chrome_under "$programs86")"
mkdir -p "$(chrome_under "$programs")"
place_standin "$(edge_under "$programs86")"
printf 'left over' >"$installed.new"
: >"$log"
lad="Z:${work^^}/X/../${fresh#"$work"/}"
other_case=$(winpath "$installed")
run_windows "${other_case,,}"
port=$(wait_for_ports 0) || fail "the install copy started in other letter case did not listen"
mapfile -t want < <(app_window "$port")
expect_start "$(winpath "$(edge_under "$programs86")")" "${want[@]}"
[ -z "$(starts_of "$(winpath "$standins/powershell.exe")")" ] || fail "the install copy in other letter case ran the shortcut command"
[ "$(cat "$installed.new" 2>/dev/null)" = "left over" ] || fail "the install copy in other letter case tried to install itself"
echo "test-windows: the install copy in other letter case serves on 127.0.0.1:$port and opened Edge"
stop_hosts

echo "test-windows: ok"
