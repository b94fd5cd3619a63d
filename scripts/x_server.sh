# shellcheck shell=bash
# Sourced by scripts/test.sh and scripts/bench.sh: starts an Xvfb of the run's own and waits
# until it takes connections. Sets xvfb_pid and display_number; the caller stops the server.
#
# Xvfb picks a free display and writes its number to the pipe once it listens. -noreset: without
# it the server resets whenever its last client leaves, and a program that connects during the
# reset is refused ("could not connect to display") while one program ends and the next begins.
# On a loaded machine the start may take long: the wait ends when the server's socket is there,
# when the server has died, or after a minute.
start_x_server() {
  local display_pipe deadline
  exec {display_pipe}<> <(:)
  Xvfb -displayfd "$display_pipe" -screen 0 1920x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  display_number=
  deadline=$((SECONDS + 60))
  until read -r -t 1 -u "$display_pipe" display_number; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || ((SECONDS > deadline)); then
      echo "Xvfb did not start (no display number within a minute)" >&2
      exec {display_pipe}>&-
      return 1
    fi
  done
  exec {display_pipe}>&-
  until [[ -S /tmp/.X11-unix/X$display_number ]]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || ((SECONDS > deadline)); then
      echo "Xvfb on :$display_number has no socket" >&2
      return 1
    fi
    sleep 0.1
  done
}

# Stops the server start_x_server started, if it runs.
stop_x_server() {
  if [[ -n ${xvfb_pid:-} ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=
}
