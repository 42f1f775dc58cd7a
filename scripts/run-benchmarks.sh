#!/usr/bin/env bash
# Runs every *_bench executable of a build folder, then prints the engine's
# table: time per evaluation for the engine, native C++ and muParser, and the
# ratios engine/native and engine/muParser with their geometric means.
# Usage: scripts/run-benchmarks.sh BUILD_DIR
set -euo pipefail

build_dir="${1:?usage: $0 BUILD_DIR}"
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

mapfile -t benches < <(find "$build_dir" -type f -name '*_bench' -perm -u+x | sort)
if [ ${#benches[@]} -eq 0 ]; then
  echo "Aucun banc d'essai dans $build_dir" >&2
  exit 1
fi

for bench in "${benches[@]}"; do
  name="$(basename "$bench")"
  echo "== $name"
  "$bench" --benchmark_out="$results/$name.json" --benchmark_out_format=json
done

if [ -f "$results/engine_bench.json" ]; then
  python3 - "$results/engine_bench.json" <<'PY'
import json, math, sys

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]

# Nanoseconds per evaluation, from the items processed per second.
times = {}
for run in runs:
    if run.get("run_type", "iteration") != "iteration" or "items_per_second" not in run:
        continue
    contender, case = run["name"].split(":", 1)
    times.setdefault(case, {})[contender] = 1e9 / run["items_per_second"]

header = f'{"expression":<28} {"engine ns":>10} {"native ns":>10} {"muparser ns":>12} {"eng/nat":>8} {"eng/mu":>8}'
print()
print(header)
print("-" * len(header))
native_ratios, mu_ratios = [], []
for case, t in times.items():
    if not all(k in t for k in ("engine", "native", "muparser")):
        continue
    rn, rm = t["engine"] / t["native"], t["engine"] / t["muparser"]
    native_ratios.append(rn)
    mu_ratios.append(rm)
    print(f'{case:<28} {t["engine"]:>10.1f} {t["native"]:>10.1f} {t["muparser"]:>12.1f} {rn:>8.2f} {rm:>8.2f}')

def geomean(values):
    return math.exp(sum(math.log(v) for v in values) / len(values)) if values else float("nan")

print("-" * len(header))
print(f'{"geometric mean":<28} {"":>10} {"":>10} {"":>12} {geomean(native_ratios):>8.2f} {geomean(mu_ratios):>8.2f}')
PY
fi
