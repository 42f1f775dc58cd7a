#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 under AddressSanitizer and UBSan,
# then runs each for FUZZ_SECONDS (60 by default).
#   scripts/fuzz.sh                  build and run every target
#   scripts/fuzz.sh build [target…]  build only
#   scripts/fuzz.sh run [target…]    build, then run the named targets
# Each run starts from the seed corpus in fuzz/corpus/<target>/ and grows a
# working corpus in $FUZZ_BUILD/corpus/<target>/; a crashing input is written
# to $FUZZ_BUILD/artifacts/<target>/ and the script fails.
# FUZZ_BUILD is build-fuzz/ unless given (make test builds into build/fuzz/);
# FUZZ_JOBS, the compile jobs, is every core unless given.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
all_targets=(fuzz_equation_file fuzz_engine fuzz_document)

action="${1:-run}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

bash "$root/scripts/install-deps.sh"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
CC=clang-14 CXX=clang++-14 cmake -S "$root/fuzz" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target "${targets[@]}" -j "${FUZZ_JOBS:-$(nproc)}"

[ "$action" = build ] && exit 0

for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: $seconds s"
  dictionary=()
  [ -f "$root/fuzz/$target.dict" ] && dictionary=(-dict="$root/fuzz/$target.dict")
  "$build/$target" -max_total_time="$seconds" -print_final_stats=1 "${dictionary[@]}" \
    -artifact_prefix="$artifacts/" "$corpus" "$root/fuzz/corpus/$target"
done
