#!/bin/bash
# The Debian package as a school server gets it: built from the shipped
# files, lintian without errors, installed into a fresh root with dpkg, and
# its stoffkit command started for a new user in a real terminal, up to the
# periodic table; two users enter containers into one shared register.
set -u
build=$(cd "$1" && pwd) src=$2
. "$src/tests/support/tmux_lib.sh"
for tool in dpkg-deb dpkg-shlibdeps sqlite3; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed (dpkg-dev, sqlite3)"; exit 77; }
done
work=$(mktemp -d /tmp/stk-deb-XXXXXX)
trap 'tmux_stop; rm -rf "$work"' EXIT
deb=$(bash "$src/packaging/make_deb.sh" "$build" "$src" "$work" 2> "$work/deb.log") || { cat "$work/deb.log"; fail "make_deb"; }
version=$("$build/stoffkit" --version | awk '{print $2}')
[ "$(basename "$deb")" = "stoffkit_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $deb"

# What the package holds.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/stoffkit ./usr/share/man/man1/stoffkit.1.gz ./etc/stoffkit/inventar.conf \
  ./usr/share/doc/stoffkit/copyright $(awk '{print "./usr/lib/stoffkit/" $2}' "$build/shipped_files.txt"); do
  grep -qx -- "$f" <<<"$contents" || fail "the package lacks $f"
done
grep -qE 'INVENTAR\.(DB|CSV)|\.dat$|\.pdf$' <<<"$contents" && fail "a user's file in the package"
dpkg-deb -f "$deb" Depends | grep -q libncursesw || fail "no dependency on ncurses: $(dpkg-deb -f "$deb" Depends)"

# lintian: no error (warnings are reported, not failed on).
if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$deb" > "$work/lintian.log" 2>&1
  grep '^E:' "$work/lintian.log" && fail "lintian errors"
  grep -c '^W:' "$work/lintian.log" | xargs -I{} echo "lintian: {} warnings"
else
  echo "NOTE: lintian is not installed, its check is left out"
fi

# A fresh root with its own dpkg database: the package installs there.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: > "$root/var/lib/dpkg/status"
force=(--force-depends --force-script-chrootless)
[ "$(id -u)" -eq 0 ] || force+=(--force-not-root)
dpkg --root="$root" --log=/dev/null "${force[@]}" -i "$deb" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
dpkg --root="$root" -s stoffkit 2>/dev/null | grep -q "Status: install ok installed" || fail "not installed"
[ -x "$root/usr/bin/stoffkit" ] && [ -x "$root/usr/lib/stoffkit/STOFFKIT" ] || fail "command or program missing"
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$root/usr/share/man/man1/stoffkit.1.gz" 2>/dev/null | grep -q "STOFFKIT_HOME" || fail "man page unreadable"
fi
# The installed command names /usr/lib/stoffkit; run here, it takes the
# fresh root's copy instead (no chroot: the root has no C library).
sed "s|/usr/lib/stoffkit|$root/usr/lib/stoffkit|g" "$root/usr/bin/stoffkit" > "$work/stoffkit"
chmod +x "$work/stoffkit"
"$work/stoffkit" --version | grep -qx "stoffkit $version" || fail "--version"
"$work/stoffkit" --help | grep -q "Programmverzeichnis" || fail "--help"

# Two new users of one school server, with one shared register.
shared=$work/srv/stoffkit
mkdir -p "$shared"
for user in anna bert; do
  mkdir -p "$work/$user/STOFFKIT"
  printf 'datei = %s/INVENTAR.DB\n' "$shared" > "$work/$user/STOFFKIT/INVENTAR.CFG"
done
# in SESSION: keys, and waiting for a text there
send() { local s=$1; shift; tmx send-keys -t "$s" "$@"; }
wait_in() {
  local i
  for ((i = 0; i < ${3:-10} * 10; i++)); do tmx capture-pane -p -t "$1" | grep -qF -- "$2" && return 0; sleep 0.1; done
  echo "--- $1 while waiting for: $2"; tmx capture-pane -p -t "$1"; return 1
}
# start_user SESSION NAME: stoffkit for a new user with a home of their own
start_user() {
  tmx -f /dev/null new-session -d -s "$1" -x 80 -y 25 -c "$work/$2" \
    "env -i HOME='$work/$2' PATH='$PATH' TERM=xterm-256color '$work/stoffkit'; echo rc=\$?; sleep 60"
  tmx set-option -t "$1" status off > /dev/null
  wait_in "$1" "F2-Typ" 20 || fail "$2: table screen not reached"
  [ -x "$work/$2/STOFFKIT/STOFFKIT" ] || fail "$2: no program directory laid out"
  send "$1" F5
  wait_in "$1" "Hauptmenue" || fail "$2: main menu not reached"
  send "$1" i
  wait_in "$1" "Gefahrstoffverzeichnis" || fail "$2: the inventory did not start"
}
# enter SESSION NAME: a container of that name into the register
enter() {
  send "$1" F3
  wait_in "$1" "Neues Gebinde" || fail "no form"
  send "$1" -l "$2"
  send "$1" F6
  wait_in "$1" "(J/N)?" || fail "no save question"
  send "$1" j
  wait_in "$1" "$2" || fail "$2 not in the list"
}
start_user a anna
enter a Aceton
# Bert works while Anna is still in the register: he sees her container.
start_user b bert
wait_in b "Aceton" || fail "bert does not see Anna's container"
enter b Benzin
[ "$(sqlite3 "$shared/INVENTAR.DB" "SELECT count(*) FROM gebinde")" = 2 ] || fail "the shared register does not hold both containers"
[ ! -e "$work/anna/STOFFKIT/INVENTAR.DB" ] && [ ! -e "$work/bert/STOFFKIT/INVENTAR.DB" ] || fail "a register of its own beside the shared one"
[ "$(stat -c %a "$shared/INVENTAR.DB")" = 660 ] || fail "the shared register is not open to the group: $(stat -c %a "$shared/INVENTAR.DB")"
[ "$(sqlite3 "$shared/INVENTAR.DB" "SELECT count(*) FROM protokoll WHERE benutzer = '$(id -un)'")" = 2 ] ||
  fail "the changes are not logged with the login name: $(sqlite3 "$shared/INVENTAR.DB" "SELECT * FROM protokoll")"
echo "PASS"
