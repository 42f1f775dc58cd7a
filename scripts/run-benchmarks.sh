#!/usr/bin/env bash
# Runs every *_bench executable of a build folder, then prints the engine's
# table: time per evaluation for the engine, native C++, muParser and the
# host's answers alone (the floor every evaluation pays), the
# ratios engine/native and engine/muParser, the geometric mean of engine/native,
# the time of a first evaluation, and whether each goal is met. The machine's
# load is printed with it: figures from a busy machine are only indicative.
# Usage: scripts/run-benchmarks.sh BUILD_DIR   (BENCH_REPETITIONS=5: runs of each, median kept)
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
  # Repeated, and the median kept: other work on the machine makes single runs jumpy.
  "$bench" --benchmark_out="$results/$name.json" --benchmark_out_format=json \
    --benchmark_repetitions="${BENCH_REPETITIONS:-5}" --benchmark_report_aggregates_only=true
done

if [ -f "$results/redraw_bench.json" ]; then
  echo
  python3 - "$results/redraw_bench.json" <<'PY'
import json, sys

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]
# CPU milliseconds per run, medians when repeated.
medians = [r for r in runs if r.get("run_type") == "aggregate" and r.get("aggregate_name") == "median"]
ms = {}
for run in medians or runs:
    name = run.get("run_name", run["name"])
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
    ms[name] = run["cpu_time"] * scale

def verdict(ok):
    return "oui" if ok else "NON"

redraw, evaluations, empty = (ms.get(k) for k in ("BM_RedrawGraph", "BM_EngineEvaluationsOnly", "BM_RedrawNoCurve"))
print("Redraw of the graph, 1920 x 1080, CPU time (median):")
if redraw and evaluations:
    ratio = redraw / evaluations
    print(f"  10 curves: {redraw:.2f} ms, their evaluations alone {evaluations:.2f} ms, "
          f"ratio {ratio:.2f}   goal <= 1.5   met: {verdict(ratio <= 1.5)}")
if empty is not None:
    print(f"  no curve:  {empty:.3f} ms   goal <= 0.5 ms   met: {verdict(empty <= 0.5)}")
PY
fi

if [ -f "$results/engine_bench.json" ]; then
  echo
  echo "Charge de la machine : $(cut -d' ' -f1-3 /proc/loadavg) (sur $(nproc) processeurs)"
  python3 - "$results/engine_bench.json" <<'PY'
import json, math, sys

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]

# Nanoseconds per evaluation, from the items processed per second. Names are
# "<contender>:<kind>:<expression>", kind T (transcendental) or A (arithmetic).
times, kinds = {}, {}
# With repetitions only the medians are used; a single run is taken as it is.
medians = [r for r in runs if r.get("run_type") == "aggregate" and r.get("aggregate_name") == "median"]
for run in medians or runs:
    if "items_per_second" not in run or (not medians and run.get("run_type", "iteration") != "iteration"):
        continue
    contender, kind, case = run.get("run_name", run["name"]).split(":", 2)
    times.setdefault(case, {})[contender] = 1e9 / run["items_per_second"]
    kinds[case] = kind

def verdict(ok):
    return "oui" if ok else "NON"

header = (f'{"expression":<28} {"engine":>8} {"native":>8} {"muparser":>9} {"host":>6} {"eng/nat":>8} '
          f'{"eng/mu":>7} {"host/mu":>8} {"goal":>14} {"met":>4} {"1st eval":>9} {"met":>4}')
print()
print("Times in ns per evaluation; 1st eval: a text the parser has not met, in microseconds.")
print("host: the OnGetVar calls alone that every evaluation of the text must make (one per word);")
print("no evaluation can take less, so host/mu above a goal's ratio means that goal is out of reach.")
print(header)
print("-" * len(header))
native_ratios = []
all_met = True
for case, t in times.items():
    if not all(k in t for k in ("engine", "native", "muparser", "host", "first")):
        continue
    rn, rm = t["engine"] / t["native"], t["engine"] / t["muparser"]
    rh = t["host"] / t["muparser"]
    native_ratios.append(rn)
    if kinds[case] == "T":
        goal, ok = "eng/nat<=1.1", rn <= 1.1
    else:
        goal, ok = "eng/mu<=1.25", rm <= 1.25
    first_us = t["first"] / 1000.0
    first_ok = first_us < 20.0
    all_met = all_met and ok and first_ok
    print(f'{case:<28} {t["engine"]:>8.1f} {t["native"]:>8.1f} {t["muparser"]:>9.1f} {t["host"]:>6.1f} '
          f'{rn:>8.2f} {rm:>7.2f} {rh:>8.2f} {goal:>14} {verdict(ok):>4} {first_us:>9.2f} {verdict(first_ok):>4}')

geo = math.exp(sum(math.log(v) for v in native_ratios) / len(native_ratios)) if native_ratios else float("nan")
geo_ok = geo <= 1.8
print("-" * len(header))
print(f'{"geometric mean":<28} {"":>8} {"":>8} {"":>9} {"":>6} {geo:>8.2f} {"":>7} {"":>8} {"eng/nat<=1.8":>14} {verdict(geo_ok):>4}')
print(f'All goals met: {verdict(all_met and geo_ok)}')
PY
fi

if [ -f "$results/pan_bench.json" ]; then
  python3 - "$results/pan_bench.json" <<'PY'
import json, sys

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]
medians = [r for r in runs if r.get("run_type") == "aggregate" and r.get("aggregate_name") == "median"]
for run in medians or runs:
    if run.get("run_name", run["name"]).startswith("BM_PanStep"):
        scale = 1.0 if run.get("time_unit") == "ms" else 1e-6
        cpu, real = run["cpu_time"] * scale, run["real_time"] * scale
        # The processor time is the step's own; the elapsed time also holds
        # whatever else the machine was doing.
        print()
        print(f'Pas de déplacement du graphe (10 courbes, 1920 x 1080) : {cpu:.2f} ms de calcul, '
              f'{real:.2f} ms écoulées (objectif < 16 ms : {"oui" if cpu < 16 else "NON"})')
        break
PY
fi
