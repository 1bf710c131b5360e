#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer), replays each committed corpus, then runs a
# fixed number of new inputs from a fixed seed, so that every run tries the
# same inputs.  Exits non-zero on the first finding.
#
#   fuzz/run-ci.sh              build in build-fuzz/
#   FUZZ_BUILD=dir fuzz/run-ci.sh
#
# A finding leaves its input in $FUZZ_BUILD/findings/; replay it with
#   $FUZZ_BUILD/fuzz/<target> <file>
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
jobs=${JOBS:-$(nproc)}

# New inputs per target after the corpus: together a few minutes on two cores.
runs_key_decoder_fuzz=150000
runs_numtext_fuzz=200000
runs_program_fuzz=50000
runs_register_file_fuzz=100000
runs_shell_line_fuzz=100000

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALLYWICK_FUZZ=ON -DTALLYWICK_WERROR="${TALLYWICK_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$jobs" --target key_decoder_fuzz numtext_fuzz program_fuzz register_file_fuzz shell_line_fuzz

# The same inputs every time: no reloading of the corpus while running (it
# depends on the clock) and, where the system allows it, no address-space
# randomisation (the fuzzer's stack-depth feature depends on addresses).
fixed_addresses=
if setarch "$(uname -m)" -R true 2>/dev/null; then fixed_addresses="setarch $(uname -m) -R"; fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
mkdir -p "$build/findings"

for target in key_decoder_fuzz numtext_fuzz program_fuzz register_file_fuzz shell_line_fuzz; do
  corpus=$root/fuzz/corpus/${target%_fuzz}
  binary=$build/fuzz/$target
  echo "== $target: replaying $(ls "$corpus" | wc -l) corpus inputs"
  "$binary" -artifact_prefix="$build/findings/$target-" "$corpus"/* >"$build/$target.replay.log" 2>&1 || {
    tail -n 40 "$build/$target.replay.log"
    exit 1
  }
  eval runs=\$runs_$target
  echo "== $target: $runs inputs from seed 1"
  work=$build/corpus-work/$target
  rm -rf "$work"
  mkdir -p "$work"
  $fixed_addresses "$binary" -seed=1 -reload=0 -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" "$work" "$corpus" >"$build/$target.log" 2>&1 || {
    tail -n 40 "$build/$target.log"
    exit 1
  }
  grep -E '^#[0-9]+[[:space:]]+DONE' "$build/$target.log" | tail -n 1
done
echo "== no findings"
