#!/usr/bin/env bash
# Installs what the project needs and the machine lacks. Safe to run again:
# with everything in place it only checks. Usage: setup.sh [build|windows|client|e2e|bench]...
# (no argument: build, windows, client and e2e).
set -euo pipefail
cd "$(dirname "$0")/.."

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build windows client e2e)

pkgs=()
for g in "${groups[@]}"; do
    case "$g" in
        build) pkgs+=(cmake make g++ libboost1.81-dev libgtest-dev) ;;
        windows) pkgs+=(g++-mingw-w64-x86-64-posix wine64 wine curl) ;;
        client) pkgs+=(nodejs npm) ;;
        e2e) pkgs+=(chromium nodejs npm fonts-noto-core poppler-utils) ;;
        bench) pkgs+=(wrk nginx-light) ;;
        *) echo "setup.sh: unknown group $g" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${pkgs[@]}"; do
    # node and npm may come from outside Debian's packages; the commands are what counts.
    if [ "$p" = nodejs ] && command -v node >/dev/null; then continue; fi
    if [ "$p" = npm ] && command -v npm >/dev/null; then continue; fi
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# npm packages come from the committed lock files only: the client's build,
# linter and their plugins (package-lock.json), and Playwright (e2e/).
for g in "${groups[@]}"; do
    if [ "$g" = client ]; then
        if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
            npm ci --no-audit --no-fund --loglevel=error
        fi
    fi
    if [ "$g" = e2e ]; then
        if [ ! -d e2e/node_modules ] || [ e2e/package-lock.json -nt e2e/node_modules/.package-lock.json ]; then
            (cd e2e && npm ci --no-audit --no-fund --loglevel=error)
        fi
    fi
done
