#!/usr/bin/env bash
# Runs every *_bench executable of a build folder, then prints the engine's
# tables: time per evaluation for the engine, native C++, muParser and the
# engine asking the host, the ratios engine/native and engine/muParser, the
# geometric mean of engine/native, the time of a first evaluation (per text
# and per character), the table of values against its evaluations alone, and
# beside each the goal and whether it is met. The machine's
# load is printed with it: figures from a busy machine are only indicative.
# Usage: scripts/run-benchmarks.sh BUILD_DIR
#   BENCH_REPETITIONS: runs of each benchmark, the median kept (5; the engine's 15,
#   each of BENCH_MIN_TIME seconds, 0.2).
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
  # Repeated, and the median kept: other work on the machine makes single runs
  # jumpy. The runs of all the benchmarks of one executable are shuffled together,
  # so that a slow spell of the machine falls on every contender alike rather
  # than on whichever was being measured then: the engine's ratios compare
  # contenders measured side by side. Its runs are shorter and more numerous
  # for the same reason.
  options=(--benchmark_repetitions="${BENCH_REPETITIONS:-5}")
  if [ "$name" = engine_bench ]; then
    options=(--benchmark_repetitions="${BENCH_REPETITIONS:-15}"
             --benchmark_min_time="${BENCH_MIN_TIME:-0.2}")
  fi
  "$bench" --benchmark_out="$results/$name.json" --benchmark_out_format=json \
    "${options[@]}" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true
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

redraw, evaluations, empty = (ms.get(k) for k in ("BM_RedrawGraph", "BM_EngineEvaluationsBound", "BM_RedrawNoCurve"))
print("Redraw of the graph, 1920 x 1080, CPU time (median):")
if redraw and evaluations:
    ratio = redraw / evaluations
    print(f"  10 curves: {redraw:.2f} ms, their evaluations alone {evaluations:.2f} ms "
          f"(X bound, each text set once, as the tracer evaluates), "
          f"ratio {ratio:.2f}   goal <= 1.5   met: {verdict(ratio <= 1.5)}")
asking = ms.get("BM_EngineEvaluationsOnly")
if redraw and asking:
    print(f"  (the same evaluations with X asked of the host through OnGetVar: {asking:.2f} ms, "
          f"redraw / those {redraw / asking:.2f}; no goal)")
if empty is not None:
    print(f"  no curve:  {empty:.3f} ms   goal <= 0.5 ms   met: {verdict(empty <= 0.5)}")
PY
fi

if [ -f "$results/engine_bench.json" ]; then
  echo
  echo "Charge de la machine : $(cut -d' ' -f1-3 /proc/loadavg) (sur $(nproc) processeurs)"
  python3 - "$results/engine_bench.json" "$results/tools_bench.json" <<'PY'
import json, math, os, sys

def load(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    # With repetitions only the medians are used; a single run is taken as it is.
    medians = [r for r in runs if r.get("run_type") == "aggregate" and r.get("aggregate_name") == "median"]
    return medians or [r for r in runs if r.get("run_type", "iteration") == "iteration"]

# Nanoseconds per evaluation, from the items processed per second. Names are
# "<contender>:<kind>:<expression>", kind T (transcendental), A (arithmetic)
# or L (a longer text, first evaluation only).
times, kinds, chars = {}, {}, {}
for run in load(sys.argv[1]):
    if "items_per_second" not in run:
        continue
    contender, kind, case = run.get("run_name", run["name"]).split(":", 2)
    times.setdefault(case, {})[contender] = 1e9 / run["items_per_second"]
    kinds[case] = kind
    if contender == "first":
        chars[case] = run.get("chars", len(case))

def verdict(ok):
    return "oui" if ok else "NON"

results = []  # (goal, measured, met)
header = (f'{"expression":<28} {"engine":>7} {"native":>7} {"muparser":>8} {"asking":>7} {"eng/nat":>8} '
          f'{"eng/mu":>7} {"goal":>14} {"met":>4}')
print()
print("Times in ns per evaluation, X bound with BindVariable; asking: the same text with X")
print("asked of the host through OnGetVar at each word (no goal, shown to catch a slow-down).")
print(header)
print("-" * len(header))
native_ratios = []
for case, t in times.items():
    if kinds[case] == "L" or not all(k in t for k in ("engine", "native", "muparser", "asking")):
        continue
    rn, rm = t["engine"] / t["native"], t["engine"] / t["muparser"]
    native_ratios.append(rn)
    if kinds[case] == "T":
        goal, ok = "eng/nat<=1.10", rn <= 1.10
    else:
        goal, ok = "eng/mu<=1.00", rm <= 1.00
    results.append(ok)
    print(f'{case:<28} {t["engine"]:>7.1f} {t["native"]:>7.1f} {t["muparser"]:>8.1f} {t["asking"]:>7.1f} '
          f'{rn:>8.2f} {rm:>7.2f} {goal:>14} {verdict(ok):>4}')
geo = math.exp(sum(math.log(v) for v in native_ratios) / len(native_ratios)) if native_ratios else float("nan")
geo_ok = geo <= 1.15
results.append(geo_ok)
print("-" * len(header))
print(f'{"geometric mean":<28} {"":>7} {"":>7} {"":>8} {"":>7} {geo:>8.2f} {"":>7} {"eng/nat<=1.15":>14} {verdict(geo_ok):>4}')

print()
print("First evaluation of a text the parser has not met (the suite's texts, then longer ones).")
header = f'{"text":<60} {"chars":>6} {"us":>7} {"goal":>8} {"met":>4} {"ns/char":>8} {"goal":>8} {"met":>4}'
print(header)
print("-" * len(header))
for case, t in times.items():
    if "first" not in t:
        continue
    first_us = t["first"] / 1000.0
    per_char = t["first"] / chars[case]
    char_ok = per_char <= 100.0
    results.append(char_ok)
    if kinds[case] == "L":
        goal_us, us_ok = "", True
    else:
        goal_us, us_ok = "<=2", first_us <= 2.0
        results.append(us_ok)
    shown = case if len(case) <= 60 else case[:57] + "..."
    print(f'{shown:<60} {chars[case]:>6.1f} {first_us:>7.2f} {goal_us:>8} {verdict(us_ok) if goal_us else "":>4} '
          f'{per_char:>8.1f} {"<=100":>8} {verdict(char_ok):>4}')

tools = {r.get("run_name", r["name"]): r for r in load(sys.argv[2])}
if "BM_TableTenThousandRows" in tools and "BM_TableEngineOnly" in tools:
    table = tools["BM_TableTenThousandRows"]["real_time"]
    alone = tools["BM_TableEngineOnly"]["real_time"]
    unit = tools["BM_TableTenThousandRows"].get("time_unit", "ms")
    ok = table <= 3.0 * alone
    results.append(ok)
    print()
    print(f'Table of values, 10000 rows x 3 equations: {table:.1f} {unit}, its evaluations alone '
          f'{alone:.2f} {unit}, ratio {table / alone:.1f} (goal <= 3): {verdict(ok)}')
print()
print(f'All goals met: {verdict(all(results))}')
PY
fi

if [ -f "$results/parameter_bench.json" ]; then
  python3 - "$results/parameter_bench.json" <<'PY'
import json, sys

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]
medians = [r for r in runs if r.get("run_type") == "aggregate" and r.get("aggregate_name") == "median"]
ms = {}
for run in medians or runs:
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
    ms[run.get("run_name", run["name"])] = (run["cpu_time"] * scale, run["real_time"] * scale)
step, alone = ms.get("BM_ParameterStep"), ms.get("BM_ParameterEvaluationsOnly")
if step and alone:
    ratio = step[0] / alone[0]
    ok = ratio <= 1.5 and step[0] <= 16
    print()
    print(f'Pas d\'un paramètre (10 courbes qui le lisent, 1920 x 1080) : {step[0]:.2f} ms de calcul, '
          f'évaluations seules {alone[0]:.2f} ms, rapport {ratio:.2f} (objectif <= 1,5 et <= 16 ms : '
          f'{"oui" if ok else "NON"}) ; animation : {1000 / step[1]:.0f} images par seconde')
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
