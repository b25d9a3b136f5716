#!/usr/bin/env bash
# Sets up what is missing, builds NARDU and starts it. Arguments go to the program.
#   ./run.sh [game.nrd]     the desktop program
#   ./run.sh --engine       the UCI engine front end on this terminal (type uci, then quit to leave)
#   ./run.sh --engine bench the engine's speed suite: nodes searched, nodes per second, time
set -euo pipefail
# File names on the command line are taken from where the script was started.
caller_dir=$(pwd)
cd "$(dirname "$0")"
repo_dir=$(pwd)
source tools/setup.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"

engine=$repo_dir/build/release/engine/nardu-engine
program=$repo_dir/build/release/app/nardu

if [ "${1:-}" = "--engine" ]; then
  shift
  cd "$caller_dir"
  exec "$engine" "$@"
fi

if [ -x "$program" ]; then
  # A platform chosen by hand (offscreen, vnc, ...) needs no display; the usual ones do.
  case "${QT_QPA_PLATFORM:-}" in
    "" | xcb* | wayland*)
      if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "NARDU is a desktop program and found no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
        echo "Start it from a desktop session, or play through the engine: ./run.sh --engine" >&2
        exit 1
      fi
      ;;
  esac
  cd "$caller_dir"
  status=0
  "$program" "$@" || status=$?
  if [ "$status" -eq 134 ]; then
    # Qt aborts when it cannot reach the display it was given.
    echo "NARDU could not open a window on display '${WAYLAND_DISPLAY:-${DISPLAY:-}}'." >&2
    echo "Check that the display is running and that you may use it, or play through the engine: ./run.sh --engine" >&2
  fi
  exit "$status"
fi

echo "The desktop program is not built yet; here is what exists: a perft of the start position."
"$engine" <<<$'position startpos\ngo perft 3\nquit'
