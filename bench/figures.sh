#!/usr/bin/env bash
# Prints Talmeo's performance figures for one build: solve time per family of given elements, the
# command line's batch throughput, and the start-up time and peak memory of the calculator up to its first
# solved document window (headless).
#
#   bench/figures.sh [build folder]        (default build/release; build it first)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"

echo "== Solve time per family (fresh solver and its three elements; Google Benchmark) =="
if [ -x "$build/bench/talmeo-bench" ]; then
  "$build/bench/talmeo-bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E '_median|^-|^Benchmark' 
else
  echo "no $build/bench/talmeo-bench (configure with TALMEO_BUILD_BENCH=ON)"
fi

echo
echo "== talmeo-cli solve --batch throughput =="
bench/batch-throughput.sh "$build/cli/talmeo-cli" 100000
echo "with --properties:"
bench/batch-throughput.sh "$build/cli/talmeo-cli" 100000 --properties

echo
echo "== Start-up to the first solved document window (offscreen), and peak memory =="
gui="$build/shell/talmeo"
if [ -x "$gui" ]; then
  settings=$(mktemp -d)
  trap 'rm -rf "$settings"' EXIT
  for run in 1 2 3 4 5; do
    printf "run %s: " "$run"
    # Wall time and the child's peak resident memory, measured by a small Python wrapper.
    XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORM=offscreen python3 - "$gui" <<'PY'
import resource, subprocess, sys, time
start = time.perf_counter()
subprocess.run([sys.argv[1], "--quit-after-first-window"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
elapsed = time.perf_counter() - start
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
print(f"{elapsed * 1000:.0f} ms to the first window and out, peak {peak:.1f} MB")
PY
  done
else
  echo "no $gui"
fi
