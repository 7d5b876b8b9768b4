#!/usr/bin/env bash
# The register printed through a private cupsd whose only queue writes into
# a file (the gtest RealCupsInventory.* does the checks).
set -u
build=$1
. "$2/tests/support/private_cups.sh"
STK_CUPS_OUTPUT=$out "$build/tests/test_inventory" --gtest_filter='RealCupsInventory.*'
