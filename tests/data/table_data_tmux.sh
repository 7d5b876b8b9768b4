#!/bin/bash
# The shipped data in the real program: the drawn table with every symbol,
# the info line, a card's values, and the series rows hidden by F4.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
start_stoffkit "$build" 100 30

screen_text | grep -qF "│ K │ Ca│ Sc│ Ti│ V │ Cr│ Mn│ Fe│ Co│ Ni│ Cu│ Zn│ Ga│ Ge│ As│ Se│ Br│ Kr│" ||
  fail "period 4 not drawn"
screen_text | grep -qF "│ Fr│ Ra│ Ac│ Rf│ Db│ Sg│ Bh│ Hs│ Mt│ Ds│ Rg│ Cn│ Nh│ Fl│ Mc│ Lv│ Ts│ Og│" ||
  fail "period 7 not drawn to oganesson"
screen_text | grep -qF "Lanthanoide  │ Ce│ Pr│" || fail "lanthanides not shown"
wait_for "1 Wasserstoff Nichtmetall, gasförmig" 5 || fail "no info line for hydrogen"
keys Right
wait_for "2 Helium Edelgas, gasförmig" 5 || fail "no info line for helium"
keys Down
wait_for "10 Neon Edelgas, gasförmig" 5 || fail "Down from helium does not reach neon"

keys Enter
wait_for "KURZINFORMATION" 5 || fail "no card"
screen_text | grep -qF "20.1797" || fail "card lacks the atomic mass of neon"
screen_text | grep -qF "0.0009002" || fail "card lacks the density of neon"
keys Escape
wait_for "F2-Typ" 5 || fail "not back on the table"

keys End
wait_for "118 Oganesson Transactinoid" 5 || fail "End does not reach oganesson"
keys Up
wait_for "86 Radon" 5 || fail "Up from oganesson does not reach radon"
keys Down Left
wait_for "117 Tenness Transactinoid" 5 || fail "Down and Left do not reach tenness"
keys Enter
wait_for "KURZINFORMATION" 5 || fail "no card for the cursor on tenness"
screen_text | grep -qF "[294]" || fail "card lacks the mass number of tenness"
keys Escape
wait_for "F2-Typ" 5 || fail "not back on the table"

keys F4
wait_gone "Lanthanoide" || fail "series rows still shown after F4"
screen_text | grep -qF "└───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘" ||
  fail "grid not closed under period 7"
keys F4
wait_for "Actinoide  │ Th│ Pa│" 5 || fail "series rows not back after F4"
keys F10
echo "ok"
