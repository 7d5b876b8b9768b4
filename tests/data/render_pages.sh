#!/usr/bin/env bash
# Renders the shipped screen image for a reviewer: the table with its symbols
# and the two converter pages, as UTF-8 text (and with ANSI colours) in
# BUILD_DIR/rendered/, outside the repository.
set -euo pipefail
build=$1
tool="$build/sub/tools/pagerender/stk_render_pages"
out="$build/rendered"
[ -x "$tool" ] || { echo "no $tool"; exit 1; }
mkdir -p "$out"
"$tool" "$build/STOFFKIT" "$out" > /dev/null
for f in table energy pressure; do
  [ "$(wc -l < "$out/$f.txt")" -eq 25 ] || { echo "$f.txt is not 25 rows"; exit 1; }
done
check() { grep -qF -- "$2" "$out/$1.txt" || { echo "$1.txt lacks: $2"; exit 1; }; }
check table "│ Cs│ Ba│ La│ Hf│ Ta│ W │ Re│ Os│ Ir│ Pt│ Au│ Hg│ Tl│ Pb│ Bi│ Po│ At│ Rn│"
check table "│ Fr│ Ra│ Ac│ Rf│ Db│ Sg│ Bh│ Hs│ Mt│ Ds│ Rg│ Cn│ Nh│ Fl│ Mc│ Lv│ Ts│ Og│"
check table "Lanthanoide  │ Ce│ Pr│ Nd│ Pm│ Sm│ Eu│ Gd│ Tb│ Dy│ Ho│ Er│ Tm│ Yb│ Lu│"
check table "Actinoide  │ Th│ Pa│ U │ Np│ Pu│ Am│ Cm│ Bk│ Cf│ Es│ Fm│ Md│ No│ Lr│"
check table "PERIODENSYSTEM DER ELEMENTE"
check energy "J     kWh   MeV   kpm   cal   erg"
check pressure "Pa    bar   atm   mmWS  Torr  mbar"
echo "rendered pages in $out"
