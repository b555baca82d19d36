#!/usr/bin/env bash
# The longer form of the payment kill test: every payment killed at ROUNDS random moments of its
# run (the bounded form in ./test kills before each write to disk in turn).
#   kill_payments_long.sh [ROUNDS]   (build/ must be built; 200 rounds by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="${SAWDUST_BUILD_DIR:-$root/build}"
SAWDUST_PAYMENT_KILL_ROUNDS=${1:-200} exec "$build/tests/sawdust_app_tests" \
    --gtest_filter='EveryPayment/PaymentKill.KillsAtRandomMoments*'
