#!/usr/bin/env bash
# Short run of the save-reader fuzz target, as one of the normal tests:
#   run_short_fuzz.sh SOURCE_DIR BUILD_DIR CLANG GAME_LIB PLATFORM_LIB SECONDS
# Builds fuzz/ as a project of its own with clang in BUILD_DIR (linking the
# game libraries of the calling build), writes the seed corpus and fuzzes for
# SECONDS. Any finding fails the test.
set -euo pipefail
source_dir=$1 build_dir=$2 clang=$3 game_lib=$4 platform_lib=$5 seconds=$6

generator=()
if command -v ninja > /dev/null; then generator=(-G Ninja); fi
cmake -S "$source_dir/fuzz" -B "$build_dir" "${generator[@]}" -DCMAKE_CXX_COMPILER="$clang" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHH_SOURCE_DIR="$source_dir" -DHH_GAME_LIB="$game_lib" \
  -DHH_PLATFORM_LIB="$platform_lib" > "$build_dir.configure.log" 2>&1 || { cat "$build_dir.configure.log"; exit 1; }
cmake --build "$build_dir" -j8

seeds=$build_dir/save-seeds corpus=$build_dir/save-corpus
rm -rf "$seeds"
mkdir -p "$corpus"
"$build_dir/save_fuzz_seeds" "$seeds"
cd "$build_dir"
"$build_dir/fuzz_save_reader" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -malloc_limit_mb=256 -max_len=65536 -print_final_stats=1
