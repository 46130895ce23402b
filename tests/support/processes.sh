# Shell helpers that find every process a run of tests started, however far
# down, and end them. Source it.
#
# A run puts a mark (NAME=VALUE, the value its own) into the environment it
# exports; each program started from then on has it from its start, in
# /proc/PID/environ, and hands it on to whatever it starts: a daemon that
# leaves the run's session (dbus-daemon does) and a child whose parent has
# ended have it too. The script itself and its subshells, started before the
# mark or forked without a program of their own, do not.

# The processes alive now that have the mark $1, one id a line. The search
# itself runs without it.
processes_marked() {
  local file id
  for file in $(env -u "${1%%=*}" grep -lzxF -- "$1" /proc/[0-9]*/environ 2>/dev/null); do
    id=${file#/proc/}
    id=${id%/environ}
    alive "$id" && echo "$id"
  done
  return 0
}

# Process $1 is there and has not ended: a process that has ended and not yet
# been reaped by its parent is counted as gone.
alive() {
  local fields
  fields=($(stat_fields "$1")) && [ "${fields[0]}" != Z ]
}

# The fields of /proc/$1/stat after the program's name, from its state on
# (state, parent, group, session…); fails when there is no such process.
stat_fields() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  echo "${stat##*) }"
}

# The processes among $@ that are alive.
alive_among() {
  local id
  for id in "$@"; do
    alive "$id" && echo "$id"
  done
  return 0
}

# Lines for the processes $@ as ps shows them, for a message.
described() {
  (($# > 0)) && ps -o pid=,ppid=,etime=,args= -p "$(IFS=,; echo "$*")" 2>/dev/null
  return 0
}

# Asks the processes $@ to quit (SIGTERM; a stopped one is continued first)
# and waits up to 10 s until they have. Those still there are named on the
# error output and killed, and it fails.
end_processes() {
  local end=$((SECONDS + 10)) left
  (($# > 0)) || return 0
  kill -CONT "$@" 2>/dev/null
  kill -TERM "$@" 2>/dev/null
  while left=$(alive_among "$@") && [ -n "$left" ]; do
    if ((SECONDS >= end)); then
      echo "still running 10 s after being asked to quit, killed:" >&2
      described $left >&2
      kill -KILL $left 2>/dev/null
      return 1
    fi
    sleep 0.1
  done
}
