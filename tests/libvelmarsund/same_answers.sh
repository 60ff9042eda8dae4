#!/bin/sh
# The library answers the fixed batch as rotorcalc does: byte for byte, a refusal with rotorcalc's
# message and exit status, and 8 threads at once as one thread.
#   same_answers.sh FOLDER  with ROTORCALC and CHECK (velmarsund_check) set to the commands to run,
#   and FOLDER holding what write_batch wrote.
set -u
folder=$1
cd "$folder" || exit 1
failures=0
fail() { echo "same_answers: $*" >&2; failures=$((failures + 1)); }
for input in batch one; do
  $ROTORCALC $input.json >rotorcalc-$input.out 2>rotorcalc-$input.err || fail "rotorcalc refused $input.json"
  $CHECK answer $input.json >library-$input.out 2>library-$input.err || fail "the library refused $input.json"
  cmp -s rotorcalc-$input.out library-$input.out || fail "the library's answer to $input.json differs from rotorcalc's"
done
[ "$(wc -c <library-batch.out)" -gt 1000000 ] || fail "the batch's answer is short: $(wc -c <library-batch.out) bytes"
$CHECK threads 8 batch.json >library-threads.out 2>library-threads.err || { cat library-threads.err >&2; fail "8 threads"; }
cmp -s rotorcalc-batch.out library-threads.out || fail "the answer from 8 threads differs"
# Input that is not JSON: the status and message rotorcalc gives.
$ROTORCALC not-json.json >/dev/null 2>rotorcalc-not-json.err
rotorcalc_status=$?
$CHECK answer not-json.json >/dev/null 2>library-not-json.err
library_status=$?
[ "$rotorcalc_status" = 2 ] && [ "$library_status" = 2 ] || fail "not JSON: exit status $rotorcalc_status and $library_status, not 2"
[ "$(cat rotorcalc-not-json.err)" = "rotorcalc: $(cat library-not-json.err)" ] ||
  fail "not JSON: the library says '$(cat library-not-json.err)', rotorcalc '$(cat rotorcalc-not-json.err)'"
grep -q '^the input is not JSON: ' library-not-json.err || fail "not JSON: '$(cat library-not-json.err)'"
[ "$failures" -eq 0 ] || exit 1
echo "same_answers: $(wc -c <library-batch.out) bytes, the same from rotorcalc, the library and 8 threads"
