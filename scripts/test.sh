#!/usr/bin/env bash
# The test command, what CI runs. Without arguments it runs every part below, one after another (the
# builds never fight over the cores), and exits non-zero if any part failed:
#
#   format  every tracked C++ file against the committed .clang-format, and Box2D and tinygltf
#           named only by the engine's sources
#   tools   the Python tests and checks of tools/ (art and sound), without regenerating anything
#   debug   the debug build (warnings as errors) and every test
#   asan    the address + undefined-behaviour sanitizer build and every test
#   tsan    the thread-sanitizer build of the engine and its tests
#   threadless  the engine and the host bridge built without threads of their own, as the browser
#           build runs them, with their tests
#   web     the browser build, played in headless Chromium and compared with the desktop
#           (scripts/web/test.sh)
#
# With arguments it builds the debug preset and passes them to its ctest, for example
#   scripts/test.sh -R KeyValueStore
# The tests run under a virtual display (xvfb-run), so the window backend is tested too.
# ROADLET_JOBS sets the build and test jobs (default: every core).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh test || exit 1
jobs=${ROADLET_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Runs a command under a virtual display unless there is a display already.
on_display() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

# configure, build and test one preset; extra arguments go to ctest.
preset_suite() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null &&
    cmake --build --preset "$preset" -j "$jobs" &&
    on_display ctest --preset "$preset" -j "$jobs" "$@"
}

if [ $# -gt 0 ]; then
  preset_suite debug "$@"
  exit
fi

format_check() {
  clang-format --version
  if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git work tree: the formatting check needs the list of tracked files"
    return 1
  fi
  local files bad
  files=$(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc' | wc -l)
  # One clang-format per file, the output compared with the file as it is.
  bad=$(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' |
    xargs -0 -r -n 16 -P "$jobs" sh -c 'for f; do clang-format --style=file "$f" | cmp -s - "$f" || echo "$f"; done' sh |
    sort)
  if [ -n "$bad" ]; then
    echo "These files differ from what clang-format makes of them (clang-format -i FILE):"
    echo "$bad" | sed 's/^/  /'
    echo "$(echo "$bad" | wc -l) of $files C++ files need formatting"
    return 1
  fi
  echo "all $files C++ files formatted"
  # Box2D and tinygltf headers live in the system's include folder, where no include root can hide
  # them: the engine's sources are the only place that may name them.
  bad=$(git grep -l -E '#include *[<"](box2d/|tiny_gltf)' -- '*.cpp' '*.h' ':!src/platform/engine/src/' || true)
  if [ -n "$bad" ]; then
    echo "Box2D and tinygltf stay inside the engine's sources; these files include them:"
    echo "$bad" | sed 's/^/  /'
    return 1
  fi
}

# Debian's python3, which has the packages setup-deps installs.
python=/usr/bin/python3

tools_check() {
  local status=0 dir
  export PYTHONDONTWRITEBYTECODE=1
  for dir in tools/*/; do
    if compgen -G "${dir}test_*.py" >/dev/null; then
      echo "-- unit tests in ${dir}"
      "$python" -m unittest discover -s "$dir" -p 'test_*.py' || status=1
    fi
  done
  echo "-- tools/audio/check_sounds.py (the committed sounds and music)"
  "$python" tools/audio/check_sounds.py || status=1
  echo "-- tools/art/check.py (the committed pictures)"
  "$python" tools/art/check.py || status=1
  return $status
}

# The thread sanitizer needs a fixed memory layout: where the kernel randomises more address bits
# than it can handle, run without address randomisation.
tsan_suite() {
  local run=()
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    run=(setarch "$(uname -m)" -R)
  fi
  cmake --preset tsan >/dev/null &&
    cmake --build --preset tsan -j "$jobs" &&
    on_display "${run[@]}" ctest --preset tsan -j "$jobs"
}

summary=()
failed=()
part() {
  local name=$1 start=$SECONDS status
  shift
  printf '\n======== %s ========\n' "$name"
  if "$@"; then
    status=passed
  else
    status=FAILED
    failed+=("$name")
  fi
  printf '======== %s: %s in %ds\n' "$name" "$status" $((SECONDS - start))
  summary+=("$(printf '  %-10s %-7s %5ds' "$name" "$status" $((SECONDS - start)))")
}

part format format_check
part tools tools_check
part debug preset_suite debug
part asan preset_suite asan
part tsan tsan_suite
part threadless preset_suite threadless
part web scripts/web/test.sh

printf '\n======== summary (%d jobs, %ds in all)\n' "$jobs" "$SECONDS"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
echo "every part passed"
