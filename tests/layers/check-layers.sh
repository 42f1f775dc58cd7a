#!/usr/bin/env bash
# Fails when a source file includes a folder its layer may not reach:
#   app -> workspace -> tools | algebra -> graph -> analysis | platform -> engine
#   app -> workspace -> document -> platform -> engine
# The engine, the analysis library and the Qt-free halves of platform, graph
# and document include no Qt header at all. The link lines of each folder's
# CMakeLists.txt follow the same order, and the Qt-free libraries link no Qt.
# Usage: check-layers.sh SRC_DIR | --self-test
set -euo pipefail

# Folders each folder may include, besides its own.
declare -A allowed=(
  [engine]=""
  [analysis]="engine"
  [platform]="engine"
  [graph]="analysis platform engine"
  [tools]="graph analysis platform engine"
  [algebra]="graph analysis platform engine"
  [document]="platform engine"
  [workspace]="document tools algebra graph analysis platform engine"
  [app]="workspace document tools algebra graph analysis platform engine"
)
# Files that must build without Qt; a qt/ subfolder holds a layer's Qt half.
qt_free_patterns=(
  "engine/*" "analysis/*"
  "platform/NumberFormat.*" "platform/NumberReaders.*" "platform/Cp1252.*" "platform/FloatFaults.*"
  "platform/ProcessState.*" "platform/AngleUnitParsers.*"
  "graph/*.h" "graph/*.cpp"
  "document/*.h" "document/*.cpp"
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

# The libraries that must build without Qt.
qt_free_libraries=" courbix_engine courbix_analysis courbix_platform_core courbix_graph_core courbix_document_core "

# A library's folder: courbix_<folder>, or courbix_<folder>_core for its Qt-free half.
folder_of_library() {
  local folder="${1#courbix_}"
  echo "${folder%_core}"
}

check_links() {
  local src="$1" faults=0 cmake folder line target dep dep_folder
  local -a words
  for cmake in "$src"/*/CMakeLists.txt; do
    [ -f "$cmake" ] || continue
    folder="$(basename "$(dirname "$cmake")")"
    [ -n "${allowed[$folder]+set}" ] || continue
    while IFS= read -r line; do
      read -r -a words <<< "${line#target_link_libraries(}"
      target="${words[0]}"
      for dep in "${words[@]:1}"; do
        dep="${dep%)}"
        case "$dep" in
          PUBLIC | PRIVATE | INTERFACE | "") continue ;;
        esac
        if [[ "$dep" == Qt6::* ]]; then
          if [[ "$qt_free_libraries" == *" $target "* ]]; then
            echo "$folder/CMakeLists.txt: $target links $dep, which its layer must build without"
            faults=$((faults + 1))
          fi
          continue
        fi
        [[ "$dep" == courbix_* ]] || continue
        dep_folder="$(folder_of_library "$dep")"
        [ "$dep_folder" = "$folder" ] && continue
        [ -n "${allowed[$dep_folder]+set}" ] || continue
        if [[ " ${allowed[$folder]} " != *" $dep_folder "* ]]; then
          echo "$folder/CMakeLists.txt: $target links $dep: $folder may not reach $dep_folder"
          faults=$((faults + 1))
        fi
      done
    done < <(tr '\n' ' ' < "$cmake" | grep -o 'target_link_libraries([^)]*)' || true)
  done
  return $((faults > 0))
}

check_all() {
  local faults=0
  check "$1" || faults=1
  check_links "$1" || faults=1
  return $faults
}

if [ "${1:-}" = "--self-test" ]; then
  # A tree with one wrong include of each kind must fail, and the same tree
  # without them must pass.
  tree="$(mktemp -d)"
  trap 'rm -rf "$tree"' EXIT
  mkdir -p "$tree/engine" "$tree/analysis" "$tree/tools" "$tree/workspace" "$tree/graph/qt" "$tree/document/qt"
  printf '#include "engine/Parser.h"\n' > "$tree/engine/Good.cpp"
  printf '#include <cmath>\n#include "engine/Parser.h"\n' > "$tree/analysis/Good.cpp"
  printf '#include "platform/Forms.h"\n#include "graph/Scene.h"\n#include "analysis/Sampler.h"\n' > "$tree/tools/Good.cpp"
  printf '#include "analysis/Sampler.h"\n' > "$tree/graph/Good.cpp"
  printf '#include "tools/Good.h"\n#include "document/Document.h"\n' > "$tree/workspace/Good.cpp"
  printf '#include "platform/Cp1252.h"\n' > "$tree/document/Good.cpp"
  printf '#include <QJsonDocument>\n#include "document/Document.h"\n' > "$tree/document/qt/Good.cpp"
  printf '#include <QPainter>\n#include "graph/Canvas.h"\n' > "$tree/graph/qt/Good.cpp"
  printf 'target_link_libraries(courbix_tools PUBLIC courbix_graph\n  courbix_platform courbix_engine)\n' \
    > "$tree/tools/CMakeLists.txt"
  printf 'target_link_libraries(courbix_graph_core PUBLIC courbix_platform_core)\n' > "$tree/graph/CMakeLists.txt"
  printf 'target_link_libraries(courbix_graph PUBLIC courbix_graph_core Qt6::Widgets)\n' >> "$tree/graph/CMakeLists.txt"
  check_all "$tree" > /dev/null || { echo "a sound tree was refused"; exit 1; }
  for wrong in 'engine/Bad.cpp:#include <QString>' 'tools/Bad.cpp:#include "workspace/MainWindow.h"' \
               'graph/Bad.h:#include <QImage>' 'engine/Bad.h:#include "platform/Locale.h"' \
               'analysis/Bad.cpp:#include <QString>' 'analysis/Bad.h:#include "graph/Scene.h"' \
               'analysis/Bad.cpp:#include "platform/FloatFaults.h"' 'engine/Bad.cpp:#include "analysis/Sampler.h"' \
               'document/Bad.h:#include <QJsonDocument>' 'document/Bad.cpp:#include "workspace/MainWindow.h"' \
               'graph/Bad.cpp:#include "document/Document.h"' \
               'tools/CMakeLists.txt:target_link_libraries(courbix_tools PUBLIC courbix_graph\n  courbix_workspace)' \
               'engine/CMakeLists.txt:target_link_libraries(courbix_engine PRIVATE Qt6::Core)' \
               'engine/CMakeLists.txt:target_link_libraries(courbix_engine PUBLIC courbix_platform_core)'; do
    file="${wrong%%:*}"
    [ -f "$tree/$file" ] && cp "$tree/$file" "$tree/$file.sound"
    printf '%b\n' "${wrong#*:}" >> "$tree/$file"
    if check_all "$tree" > /dev/null; then
      echo "not caught: $wrong"
      exit 1
    fi
    rm "$tree/$file"
    [ -f "$tree/$file.sound" ] && mv "$tree/$file.sound" "$tree/$file"
  done
  check_all "$tree" > /dev/null || { echo "the sound tree was refused after the checks"; exit 1; }
  echo "every wrong include and link was caught"
  exit 0
fi

check_all "${1:?usage: $0 SRC_DIR | --self-test}"
