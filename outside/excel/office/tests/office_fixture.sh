#!/usr/bin/env bash
# Starts (start) or stops (stop) the office the office tests share: headless, on a private profile and a
# named pipe. A missing office, or one that does not open its pipe within 60 s, fails the fixture.
#   office_fixture.sh start|stop <pipe> <profile folder> <state folder>
set -u
action=$1 pipe=$2 profile=$3 state=$4
pidfile=$state/office.pid
socket=/tmp/OSL_PIPE_$(id -u)_$pipe

stop_office() {
  if [ -f "$pidfile" ]; then
    pgid=$(cat "$pidfile")
    # The office runs in a process group of its own, started by this script.
    kill -TERM -- "-$pgid" 2>/dev/null
    for _ in $(seq 1 50); do
      kill -0 -- "-$pgid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$pgid" 2>/dev/null
    rm -f "$pidfile"
  fi
  rm -f "$socket"
}

case $action in
start)
  program=$(command -v soffice || true)
  if [ -z "$program" ]; then
    echo "office fixture: soffice is not installed (scripts/setup.sh installs libreoffice-calc-nogui)" >&2
    exit 1
  fi
  mkdir -p "$state" "$profile/user"
  chmod 0700 "$profile"
  stop_office
  settings=$profile/user/registrymodifications.xcu
  if [ ! -f "$settings" ]; then
    cat > "$settings" <<'XCU'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="UseLocking" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
XCU
  fi
  # setsid: a group of its own, so stop ends the launcher and the office together; no pipes to CTest.
  setsid "$program" --headless --invisible --norestore --nologo --nodefault --nolockcheck \
    "-env:UserInstallation=file://$profile" "--accept=pipe,name=$pipe;urp;StarOffice.ComponentContext" \
    </dev/null >"$state/office.log" 2>&1 &
  echo $! > "$pidfile"
  for _ in $(seq 1 600); do
    if [ -S "$socket" ]; then
      exit 0
    fi
    if ! kill -0 "$(cat "$pidfile")" 2>/dev/null && ! pgrep -g "$(cat "$pidfile")" >/dev/null 2>&1; then
      echo "office fixture: soffice ended before it opened its pipe:" >&2
      cat "$state/office.log" >&2
      rm -f "$pidfile"
      exit 1
    fi
    sleep 0.1
  done
  echo "office fixture: soffice was silent for 60 s (no pipe $pipe)" >&2
  stop_office
  exit 1
  ;;
stop)
  stop_office
  exit 0
  ;;
*)
  echo "usage: $0 start|stop <pipe> <profile> <state>" >&2
  exit 2
  ;;
esac
