#!/usr/bin/env bash
# Prints through a private cupsd whose only queue writes into a file, then
# checks the file and a stopped queue (the gtest RealCups.* does the checks).
set -u
build=$1
. "$2/tests/support/private_cups.sh"
STK_CUPS_OUTPUT=$out STK_CUPS_QUEUE=stktest "$build/tests/test_dos_program" --gtest_filter='RealCups.*'
