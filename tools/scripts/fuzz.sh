#!/bin/bash
# Runs one fuzzer of tests/fuzz/: fuzz.sh BUILD_FOLDER NAME [LIBFUZZER_OPTION...]
# An input that breaks something is left in the build folder; give it to the fuzzer to see that again.
set -euo pipefail
build=$1 name=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp -L "$(dirname "$0")/../../tests/fuzz/seeds/$name"/* "$work/corpus"

# The game logs an error for most inputs, so its own output is closed.
TMPDIR=$work "$build/${name}_fuzzer" -close_fd_mask=2 -verbosity=0 -print_final_stats=1 -timeout=20 \
    -artifact_prefix="$build/${name}_" "$@" "$work/corpus" 2>&1 | grep -v '# Uses: \|NEW_FUNC'
