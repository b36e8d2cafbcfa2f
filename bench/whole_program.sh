# What the whole-program benchmark scripts share (sourced, not run): the
# build's programs and the sample installations they run on.
#
# After `whole_program_setup BUILD`: $program (sippora), $generator, $work (a
# folder removed at exit), and the Wine prefixes $work/huge/prefix (65,535
# norns), $work/demo/prefix (the demo world) and $work/empty/prefix (a fresh
# installation: a 0-byte register and album); norns[huge] and norns[demo]
# hold their numbers of norns.

declare -A norns

whole_program_setup() {
  local build=$1 tool empty_game
  program="$build/src/ui/sippora"
  generator="$build/tools/make-sample-installation"
  for tool in "$program" "$generator" "${@:2}"; do
    [ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 2; }
  done
  [ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package time)" >&2; exit 2; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  norns[huge]=$("$generator" --out "$work/huge" --preset huge | grep -o '^[0-9]* norns' | cut -d' ' -f1)
  norns[demo]=$("$generator" --out "$work/demo" --preset demo | grep -o '^[0-9]* norns' | cut -d' ' -f1)
  "$generator" --out "$work/empty" --preset demo >/dev/null
  norns[empty]=0
  empty_game=$(find "$work/empty/prefix/drive_c" -name "The Register" -printf '%h\n' | head -n1)
  : >"$empty_game/The Register"
  : >"$empty_game/Album"
}

# Runs sippora on the Wine prefix $1 with the options after it, offscreen,
# with its own runtime and settings folders (never the user's settings:
# every run as the first one), messages to the standard error output and the
# resource use written by /usr/bin/time in the format $TIME_FORMAT to
# $work/time. Ends the script when the program reported anything.
run_sippora() {
  local prefix=$1 runtime
  shift
  runtime=$(mktemp -d "$work/runtime.XXXX")
  WINEPREFIX="$prefix" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime/config" \
    QT_QPA_PLATFORM=offscreen /usr/bin/time -f "$TIME_FORMAT" -o "$work/time" \
    "$program" --dialogs-to-stderr "$@" 2>"$work/stderr" >/dev/null
  if grep -qE '^(message|error|information): ' "$work/stderr"; then
    echo "the program reported:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
