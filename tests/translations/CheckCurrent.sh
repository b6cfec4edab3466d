#!/usr/bin/env bash
# CheckCurrent.sh SOURCE_DIR COPY_DIR "LANGUAGES" CMAKE CHECK_SCRIPT
# Collects the sources' texts into a copy of the .ts files, as scripts/update-translations does,
# then fails unless every entry of the copy is finished: a text marked in the code but missing
# from the .ts files shows up as unfinished.
set -euo pipefail
source_dir=$1 copy=$2 languages=$3 cmake=$4 check=$5
rm -rf "$copy"
mkdir -p "$copy"
cp "$source_dir"/translations/*.ts "$copy"/
(cd "$source_dir" && scripts/update-translations "$copy" >/dev/null)
"$cmake" -DTS_DIR="$copy" "-DLANGUAGES=$languages" -P "$check"
