#!/usr/bin/env bash
# expect.sh STATUS PATTERN [STDIN-TEXT] -- COMMAND ...
# Runs COMMAND (with STDIN-TEXT on standard input when given) and checks its exit status and that its
# standard output and error together match the extended regular expression PATTERN.
set -u
status=$1 pattern=$2
shift 2
input=""
if [ "$1" != "--" ]; then input=$1; shift; fi
shift
output=$(printf '%b' "$input" | "$@" 2>&1)
actual=$?
if [ "$actual" != "$status" ]; then
    printf 'expected status %s, got %s; output:\n%s\n' "$status" "$actual" "$output"
    exit 1
fi
if ! grep -Eq -- "$pattern" <<<"$output"; then
    printf 'output does not match /%s/:\n%s\n' "$pattern" "$output"
    exit 1
fi
