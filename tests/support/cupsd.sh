#!/bin/sh
# Runs a command (the test suite) beside a print server of its own: its
# configuration, spool, logs and socket in a temporary folder, CUPS_SERVER
# pointed at that socket, stopped and removed at the end. No system service
# or file outside that folder is touched. Three queues are there for the tests:
#   trelmont-a4   an A4 PostScript driver queue writing to /dev/null
#   trelmont-raw  a raw queue in front of 127.0.0.1:$TRELMONT_CUPS_RAW_PORT
#   trelmont-unreachable  an A4 driver queue whose device, 127.0.0.1:9, is
#                 never there: its backend keeps trying, its jobs never print
# Tests start office printers of their own (ippeveprinter, driverless) on
# the private D-Bus bus TRELMONT_EVERYWHERE_BUS with an office printer's
# papers (TRELMONT_EVERYWHERE_PPD); without ippeveprinter their tests skip.
# TRELMONT_CUPS_SPOOL names the spool, where every job's document is kept;
# TRELMONT_CUPS_LOCK the file the tests lock while they change queues.
# Without cupsd the command runs alone (its tests skip).
set -eu
if ! command -v cupsd >/dev/null 2>&1 && [ ! -x /usr/sbin/cupsd ]; then
  echo "cupsd.sh: no cupsd; printing tests against CUPS skip" >&2
  exec "$@"
fi
PATH="$PATH:/usr/sbin"
root=$(mktemp -d /tmp/trelmont-cups.XXXXXX)
chmod 755 "$root"
mkdir -p "$root/etc/ppd" "$root/etc/ssl" "$root/spool/tmp" "$root/cache" "$root/state/certs" "$root/log"
chmod 1777 "$root/spool/tmp"
sock="$root/cups.sock"
cat >"$root/etc/cupsd.conf" <<CONF
Listen $sock
Browsing Off
LogLevel warn
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
ErrorPolicy abort-job
JobRetryInterval 1
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
ServerKeychain $root/etc/ssl
FileDevice Yes
Sandboxing Relaxed
CONF
cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" &
pid=$!
bus_pid=
stop() {
  for p in $bus_pid $pid; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  [ -n "${KEEP_CUPS:-}" ] || rm -rf "$root"
}
trap stop EXIT INT TERM
export CUPS_SERVER="$sock"
i=0
# lpstat speaks the desktop's language: its answer is read in English.
until LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"; do
  i=$((i + 1))
  if [ "$i" -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "cupsd.sh: the print server did not start" >&2
    cat "$root/log/error_log" >&2 2>/dev/null || true
    exit 1
  fi
  sleep 0.1
done
port=$(( 20000 + $$ % 20000 ))
lpadmin -p trelmont-a4 -E -v file:///dev/null -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
  -o media-default=A4 -o printer-error-policy=abort-job
lpadmin -p trelmont-raw -E -v "socket://127.0.0.1:$port" -m raw -o printer-error-policy=abort-job
lpadmin -p trelmont-unreachable -E -v socket://127.0.0.1:9 -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
  -o media-default=A4 -o printer-error-policy=abort-job
export TRELMONT_CUPS_SPOOL="$root/spool" TRELMONT_CUPS_RAW_PORT="$port" TRELMONT_CUPS_LOCK="$root/queues.lock"
# ippeveprinter wants a D-Bus system bus for its announcement: a private
# one, so nothing is announced on the machine.
ppd="$(cd "$(dirname "$0")" && pwd)/everywhere_printer.ppd"
if command -v ippeveprinter >/dev/null 2>&1 && command -v dbus-daemon >/dev/null 2>&1 && [ -f "$ppd" ]; then
  dbus-daemon --session --nofork --address="unix:path=$root/bus" >/dev/null 2>&1 &
  bus_pid=$!
  i=0
  while [ ! -S "$root/bus" ] && [ "$i" -lt 50 ]; do i=$((i + 1)); sleep 0.1; done
  if [ -S "$root/bus" ]; then
    export TRELMONT_EVERYWHERE_BUS="unix:path=$root/bus" TRELMONT_EVERYWHERE_PPD="$ppd"
  else
    echo "cupsd.sh: no D-Bus bus for the office printers; their tests skip" >&2
  fi
fi
status=0
"$@" || status=$?
exit "$status"
