#!/usr/bin/env bash
# Builds the save-file fuzzer with clang (libFuzzer, ASan, UBSan) and runs it: the reader, and
# the decoding of the three records into the game state.
#   tests/storage/fuzz/build_and_run.sh [SECONDS]   (default 180)
# New inputs go to a scratch folder; `merge` keeps the ones that add coverage in corpus/:
#   tests/storage/fuzz/build_and_run.sh merge
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
out="${BRONTOR_FUZZ_OUT:-/tmp/brontor-fuzz-storage}"
clang="${CLANGXX:-clang++}"
mkdir -p "$out/found"

"$clang" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "$here/fuzz_reader.cpp" "$root/platform/storage/nrbf_reader.cpp" \
  "$root/platform/storage/nrbf_writer.cpp" "$root/platform/storage/date_time.cpp" \
  "$root/game/state/save_records.cpp" "$root/game/state/field_ranges.cpp" "$root/platform/core/log.cpp" \
  -o "$out/fuzz_reader"

if [ "${1:-}" = "merge" ]; then
  mkdir -p "$out/merged"
  "$out/fuzz_reader" -merge=1 -max_len=1024 "$out/merged" "$here/corpus" "$out/found"
  echo "merged corpus: $out/merged ($(ls "$out/merged" | wc -l) files)"
  exit 0
fi

seconds="${1:-180}"
# Seeds: the files the game writes, so the fuzzer starts from real records.
"$out/fuzz_reader" -max_total_time="$seconds" -max_len=1024 -malloc_limit_mb=64 -rss_limit_mb=512 \
  -timeout=5 -print_final_stats=1 "$out/found" "$here/corpus"
