#!/bin/sh
# Runs a command (a unit) with an empty HOME of its own, as a developer runs
# one alone; fails when the command fails or leaves anything in that HOME.
set -u
home=$(mktemp -d /tmp/trelmont-home.XXXXXX)
status=0
HOME="$home" "$@" || status=$?
left=$(find "$home" -mindepth 1 | head -n 20)
rm -rf "$home"
if [ -n "$left" ]; then
  echo "empty_home.sh: left in HOME:" >&2
  echo "$left" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
