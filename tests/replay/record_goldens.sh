#!/usr/bin/env bash
# Records the golden replays again, after a change that is meant to play differently:
#   tests/replay/record_goldens.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
cmake --build "$build" --target record_goldens
"$build/tests/replay/record_goldens" tests/replay
