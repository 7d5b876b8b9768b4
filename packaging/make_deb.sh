#!/usr/bin/env bash
# Builds stoffkit_VERSION_ARCH.deb from the build's shipped files (its list,
# never what else lies in the program directory): the programs, stripped,
# and the data under /usr/lib/stoffkit, the stoffkit command, its man page,
# the shared register's setting in /etc/stoffkit.
#
#   make_deb.sh BUILD_DIR SOURCE_DIR OUT_DIR    (prints the package's path)
set -euo pipefail
build=$(cd "$1" && pwd) src=$(cd "$2" && pwd) out=$3
version=$("$build/stoffkit" --version | awk '{print $2}')
source "$src/scripts/shipped_files.sh"
for tool in dpkg-deb dpkg-shlibdeps strip gzip; do
  command -v $tool >/dev/null || { echo "make_deb: $tool is needed (apt-get install dpkg-dev binutils)" >&2; exit 1; }
done
list=$build/shipped_files.txt
shipped_check "$list" "$build/STOFFKIT"
arch=$(dpkg --print-architecture)
stage=$(mktemp -d "${TMPDIR:-/tmp}/stk-deb-XXXXXX")
trap 'rm -rf "$stage"' EXIT
root=$stage/root
lib=$root/usr/lib/stoffkit doc=$root/usr/share/doc/stoffkit
install -d -m 755 "$root/DEBIAN" "$lib" "$root/usr/bin" "$root/usr/share/man/man1" "$doc" "$root/etc/stoffkit"

programs=()
while read -r kind name; do
  if [ "$kind" = program ]; then
    strip --strip-unneeded --remove-section=.comment --remove-section=.note -o "$lib/$name" "$build/STOFFKIT/$name"
    chmod 755 "$lib/$name"
    programs+=("$lib/$name")
  else
    install -m 644 "$build/STOFFKIT/$name" "$lib/$name"
  fi
done < "$list"
install -m 644 "$list" "$lib/shipped_files.txt"

sed -e "s|@STK_SHIPPED_DIR@|/usr/lib/stoffkit|" -e "s|@STK_SHIPPED_LIST@|/usr/lib/stoffkit/shipped_files.txt|" \
  -e "s|@STK_VERSION@|$version|" "$src/packaging/stoffkit.in" > "$root/usr/bin/stoffkit"
chmod 755 "$root/usr/bin/stoffkit"
sed "s|@STK_VERSION@|$version|" "$src/packaging/stoffkit.1" | gzip -9n > "$root/usr/share/man/man1/stoffkit.1.gz"
install -m 644 "$src/packaging/inventar.conf" "$root/etc/stoffkit/inventar.conf"
install -m 644 "$src/packaging/copyright" "$doc/copyright"
{
  echo "stoffkit ($version) unstable; urgency=medium"
  echo
  echo "  * Built from the STOFFKIT sources."
  echo
  echo " -- STOFFKIT <stoffkit@example.org>  $(date -R -d @"${SOURCE_DATE_EPOCH:-$(date +%s)}")"
} | gzip -9n > "$doc/changelog.gz"

# The libraries the programs link, as Debian names them.
mkdir -p "$stage/debian"
printf 'Source: stoffkit\n\nPackage: stoffkit\nArchitecture: any\n' > "$stage/debian/control"
depends=$(cd "$stage" && dpkg-shlibdeps -O -e"${programs[0]}" "${programs[@]:1}" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "make_deb: dpkg-shlibdeps found no libraries" >&2; exit 1; }
size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
cat > "$root/DEBIAN/control" <<CONTROL
Package: stoffkit
Version: $version
Architecture: $arch
Maintainer: STOFFKIT <stoffkit@example.org>
Installed-Size: $size
Depends: $depends
Recommends: libcups2
Suggests: sqlite3
Section: science
Priority: optional
Description: German chemistry workbench for the text screen
 STOFFKIT is a German-language chemistry workbench for the 80x25 text
 screen: a periodic table with data cards, a lexicon, 239 hazardous
 substances with their safety data, a molar-mass and quantity calculator
 and a unit converter, with a setup program and a register of hazardous
 substances on SQLite that a group can share on a school server.
CONTROL
echo "/etc/stoffkit/inventar.conf" > "$root/DEBIAN/conffiles"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/conffiles" "$root/DEBIAN/md5sums"

mkdir -p "$out"
deb=$out/stoffkit_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
