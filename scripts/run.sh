#!/usr/bin/env bash
# Builds the Linux host and runs it: it installs itself into the data directory,
# serves the client on the first free port of 17841..17850 and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
bash scripts/build.sh linux
exec build/linux/vesko-hardware-shop
