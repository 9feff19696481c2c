# Shared by the test sessions' scripts: runs a session and, when it stops,
# ends every process it left behind.

# The processes whose environment names this runtime folder: every process of
# the session carries it, services the session bus started included, and no
# other process has it (each session has a folder of its own).
session_pids() {
  grep -lsxzF "XDG_RUNTIME_DIR=$1" /proc/[0-9]*/environ | sed -e 's|^/proc/||' -e 's|/environ$||'
}

# Asks these processes to end, then makes them (after three seconds): a
# program stuck at start never gets to handle its TERM.
end_processes() {
  [ $# -eq 0 ] && return 0
  kill "$@" 2>/dev/null
  for _ in $(seq 30); do
    kill -0 "$@" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$@" 2>/dev/null
}

# Asks the session's processes to end, then makes them (after two seconds).
end_session_processes() {
  local pids signal
  for signal in TERM TERM TERM TERM TERM TERM TERM TERM TERM TERM KILL; do
    pids=$(session_pids "$1")
    [ -z "$pids" ] && return 0
    # shellcheck disable=SC2086
    kill -s "$signal" $pids 2>/dev/null
    sleep 0.2
  done
}

# Runs `env [-u NAME]... SETTINGS... COMMAND...` with this script's standard input, its
# output going to FOLDER/session.log (a left-over service must not hold the
# test's output open), until it ends or this script is told to stop; then
# ends whatever of the session (runtime folder RUN) is still running.
run_session_until_input_ends() {
  local run=$1
  shift
  env "$@" 0<&0 >> "$folder/session.log" 2>&1 &
  local session=$!
  trap 'kill -TERM $session 2>/dev/null' TERM INT HUP
  wait $session
  # A signal ends the first wait early; the session then stops on its own.
  while kill -0 $session 2>/dev/null; do wait $session; done
  end_session_processes "$run"
}

# Whether a service owns this name on the session bus.
has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q "boolean true"
}

# Until the service owns its bus name, at most the given tenths of a second.
wait_for_owner() {
  for _ in $(seq "$2"); do
    has_owner "$1" && return 0
    sleep 0.1
  done
  echo "$1 did not start" >&2
  return 1
}

# The session scripts keep what they start in `children`; on TERM, INT or HUP
# they end them and leave.
children=()
stop() {
  end_processes "${children[@]}"
  wait 2>/dev/null
  exit 0
}
