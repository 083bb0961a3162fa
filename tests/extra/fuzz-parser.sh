#!/usr/bin/env bash
# Fuzzes the term parser of Kurvio5 for a minute, in CI only (CI set); elsewhere it does
# nothing. $1 is the build folder of the test run; the fuzzer needs a clang build of its
# own in build-fuzz. Fails on any crash, hang or sanitizer report.
set -euo pipefail
[ -n "${CI:-}" ] || exit 0
cd "$(dirname "$0")/../.."

# Runs a command silently; shows its output only when it fails.
quiet() {
  local log
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

missing=()
command -v clang >/dev/null 2>&1 && command -v clang++ >/dev/null 2>&1 || missing+=(clang)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "ok installed" ||
  missing+=(libclang-rt-14-dev)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  quiet "${sudo[@]}" apt-get update -qq
  quiet "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

build=build-fuzz
quiet env CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVIO_FUZZ=ON
quiet cmake --build "$build" --target parser_fuzz

mkdir -p "$build/corpus"
log="$build/parser_fuzz.log"
echo "fuzz-parser: 60 s of libFuzzer on the term parser"
if ! "$build/fuzz/parser_fuzz" -max_total_time=60 -max_len=2048 -timeout=10 \
    -dict=fuzz/parser.dict -artifact_prefix="$build/" "$build/corpus" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "fuzz-parser: finding, see $log and the crash file in $build/"
  exit 1
fi
tail -n 1 "$log"
