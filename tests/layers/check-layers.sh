#!/usr/bin/env bash
# Fails when a source file includes a folder its layer may not reach:
#   app -> workspace -> tools | algebra -> graph -> analysis | platform -> engine
# The engine, the analysis library and the Qt-free halves of platform and
# graph include no Qt header at all. Usage: check-layers.sh SRC_DIR | --self-test
set -euo pipefail

# Folders each folder may include, besides its own.
declare -A allowed=(
  [engine]=""
  [analysis]="engine"
  [platform]="engine"
  [graph]="analysis platform engine"
  [tools]="graph analysis platform engine"
  [algebra]="graph analysis platform engine"
  [workspace]="tools algebra graph analysis platform engine"
  [app]="workspace tools algebra graph analysis platform engine"
)
# Files that must build without Qt; a qt/ subfolder holds a layer's Qt half.
qt_free_patterns=(
  "engine/*" "analysis/*"
  "platform/NumberFormat.*" "platform/NumberReaders.*" "platform/Cp1252.*" "platform/FloatFaults.*"
  "platform/ProcessState.*"
  "graph/*.h" "graph/*.cpp"
)

check() {
  local src="$1" faults=0 file included rel folder target pattern
  while IFS= read -r file; do
    local rel="${file#"$src"/}"
    local folder="${rel%%/*}"
    [ -n "${allowed[$folder]+set}" ] || continue
    while IFS= read -r included; do
      local target="${included%%/*}"
      [ "$target" = "$folder" ] && continue
      [ -n "${allowed[$target]+set}" ] || continue
      if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
        echo "$rel includes $included: $folder may not include $target"
        faults=$((faults + 1))
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    for pattern in "${qt_free_patterns[@]}"; do
      # shellcheck disable=SC2053
      if [[ "$rel" == $pattern && "$rel" != */qt/* ]] && grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        echo "$rel includes Qt, which its layer must build without"
        faults=$((faults + 1))
      fi
    done
  done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
  return $((faults > 0))
}

if [ "${1:-}" = "--self-test" ]; then
  # A tree with one wrong include of each kind must fail, and the same tree
  # without them must pass.
  tree="$(mktemp -d)"
  trap 'rm -rf "$tree"' EXIT
  mkdir -p "$tree/engine" "$tree/analysis" "$tree/tools" "$tree/workspace" "$tree/graph/qt"
  printf '#include "engine/Parser.h"\n' > "$tree/engine/Good.cpp"
  printf '#include <cmath>\n#include "engine/Parser.h"\n' > "$tree/analysis/Good.cpp"
  printf '#include "platform/Forms.h"\n#include "graph/Scene.h"\n#include "analysis/Sampler.h"\n' > "$tree/tools/Good.cpp"
  printf '#include "analysis/Sampler.h"\n' > "$tree/graph/Good.cpp"
  printf '#include "tools/Good.h"\n' > "$tree/workspace/Good.cpp"
  printf '#include <QPainter>\n#include "graph/Canvas.h"\n' > "$tree/graph/qt/Good.cpp"
  check "$tree" > /dev/null || { echo "a sound tree was refused"; exit 1; }
  for wrong in 'engine/Bad.cpp:#include <QString>' 'tools/Bad.cpp:#include "workspace/Main.h"' \
               'graph/Bad.h:#include <QImage>' 'engine/Bad.h:#include "platform/Locale.h"' \
               'analysis/Bad.cpp:#include <QString>' 'analysis/Bad.h:#include "graph/Scene.h"' \
               'analysis/Bad.cpp:#include "platform/FloatFaults.h"' 'engine/Bad.cpp:#include "analysis/Sampler.h"'; do
    file="${wrong%%:*}"
    printf '%s\n' "${wrong#*:}" > "$tree/$file"
    if check "$tree" > /dev/null; then
      echo "not caught: $wrong"
      exit 1
    fi
    rm "$tree/$file"
  done
  echo "every wrong include was caught"
  exit 0
fi

check "${1:?usage: $0 SRC_DIR | --self-test}"
