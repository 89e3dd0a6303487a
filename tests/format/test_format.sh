#!/usr/bin/env bash
# Fails when a C++ file of the project does not follow its .clang-format;
# prints what clang-format would change.
set -euo pipefail
top=${1:?usage: $0 SOURCE_DIR}
cd "$top"
mapfile -t files < <(find app clock setup options info bench tests -name '*.cpp' -o -name '*.h' | sort)
[ ${#files[@]} -gt 0 ] || { echo "no C++ files under $top" >&2; exit 1; }
clang-format --style=file --dry-run --Werror "${files[@]}"
echo "${#files[@]} files follow .clang-format"
