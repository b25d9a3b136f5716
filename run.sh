#!/usr/bin/env bash
# Sets up what is missing, builds NARDU and starts it. Arguments go to the program.
#   ./run.sh [game.nrd]     the desktop program
#   ./run.sh --engine       the UCI engine front end on this terminal (type uci, then quit to leave)
#   ./run.sh --engine bench the engine's speed suite: nodes searched, nodes per second, time
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"

engine=build/release/engine/nardu-engine
program=build/release/app/nardu

if [ "${1:-}" = "--engine" ]; then
  shift
  exec "$engine" "$@"
fi

if [ -x "$program" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "NARDU is a desktop program and found no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Start it from a desktop session, or play through the engine: ./run.sh --engine" >&2
    exit 1
  fi
  exec "$program" "$@"
fi

echo "The desktop program is not built yet; here is what exists: a perft of the start position."
"$engine" <<<$'position startpos\ngo perft 3\nquit'
