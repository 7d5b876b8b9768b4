# A private cupsd for the print tests, sourced by them: its only queue
# "stktest" (the default) appends every job to the file $out, CUPS_SERVER
# points at it, and it goes with the test. Skips (77) without cupsd/lpadmin.
command -v cupsd >/dev/null || { echo "SKIP: cupsd is not installed"; exit 77; }
[ -x /usr/sbin/lpadmin ] || { echo "SKIP: lpadmin is not installed"; exit 77; }
dir=$(mktemp -d /tmp/stk-cups-XXXXXX)
chmod 777 "$dir"
mkdir -p "$dir"/{spool,tmp,cache,state,log}
chmod 777 "$dir"/*
sock=$dir/cups.sock
cat >"$dir/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
WebInterface No
Browsing Off
DefaultAuthType None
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
cat >"$dir/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin $dir/bin
DataDir /usr/share/cups
CONF
# A raw queue with a file: device completes jobs without writing them, so the
# queue's device is a tiny backend that appends each job to a file.
mkdir -p "$dir/bin/backend"
for d in /usr/lib/cups/*; do [ "$(basename "$d")" = backend ] || ln -s "$d" "$dir/bin/"; done
cat > "$dir/bin/backend/stkfile" <<'SH'
#!/bin/sh
[ $# -eq 0 ] && { echo 'file stkfile "Unknown" "STOFFKIT test file"'; exit 0; }
out=${DEVICE_URI#stkfile:}
if [ $# -ge 6 ]; then cat "$6" >> "$out"; else cat >> "$out"; fi
SH
chmod 755 "$dir/bin/backend/stkfile"
cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/stdout" 2>&1 &
pid=$!
cleanup() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
for _ in $(seq 50); do [ -S "$sock" ] && break; sleep 0.1; done
if [ ! -S "$sock" ] || ! kill -0 "$pid" 2>/dev/null; then
  echo "SKIP: cupsd could not start here:"; cat "$dir/log/"* 2>/dev/null | tail -5
  exit 77
fi
export CUPS_SERVER=$sock
out=$dir/printout.txt
touch "$out"; chmod 666 "$out"
lpadmin -p stktest -v "stkfile:$out" -E 2>"$dir/log/lpadmin" || { cat "$dir/log/lpadmin"; exit 1; }
lpadmin -d stktest || exit 1
