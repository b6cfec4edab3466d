#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR, makes the installed tree read-only and runs the
# programs from it with a scratch home: vktool finds its dictionary by itself, the installed editor
# opens a bank given to it and writes the user's words into the user's data folder, and the desktop
# files are valid. Usage: InstallTest.sh BUILD_DIR EDITOR_WINDOW_TESTS
set -euo pipefail
build=$1
window_tests=$2
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
tree=$scratch/root/usr
for file in bin/duzoruvuro bin/vktool share/duzoruvuro/Questions/Test.vk share/duzoruvuro/HTML/Images/button.gif \
    share/duzoruvuro/Help/Contents.txt share/duzoruvuro/Spell/British.adm share/applications/duzoruvuro.desktop \
    share/mime/packages/duzoruvuro.xml share/icons/hicolor/scalable/apps/duzoruvuro.svg \
    share/man/man1/duzoruvuro.1 share/man/man1/vktool.1 share/bash-completion/completions/vktool; do
  [[ -e $tree/$file ]] || fail "$file was not installed"
done
# The program's modules, which it loads at their first use: the picture codecs of scanned sheets,
# the marking of scanned sheets and the test results window.
compgen -G "$tree/lib*/duzoruvuro/libduz_picture_codecs.so" >/dev/null || fail "the scanned pictures' codecs were not installed"
compgen -G "$tree/lib*/duzoruvuro/libduz_marking_window.so" >/dev/null || fail "the marking of scanned sheets was not installed"
compgen -G "$tree/lib*/duzoruvuro/libduz_results_window.so" >/dev/null || fail "the test results window was not installed"
chmod -R a-w "$tree"
before=$(cd "$tree" && find . -printf '%p %s %T@\n' | sort | md5sum)

export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
mkdir -p "$HOME"

# vktool: the dictionary without --dict-dir, the sample bank, a page with the installed pictures.
report=$(printf 'The drivr gear turns\n' | "$tree/bin/vktool" spell) || true
[[ $report == *drivr*driver* ]] || fail "vktool spell did not find its dictionary: $report"
info=$("$tree/bin/vktool" info "$tree/share/duzoruvuro/Questions/Test.vk") \
  || fail "vktool info cannot read the installed sample bank"
[[ $info == *"Question 1"* ]] || fail "vktool info shows no questions of the sample bank: $info"

# The installed editor starts, says its version, and runs the editor's installed-tree tests.
version=$("$tree/bin/duzoruvuro" --version) || fail "duzoruvuro --version failed"
[[ $version == *" 1."* ]] || fail "duzoruvuro --version says: $version"
tests=$(DUZ_INSTALLED_TREE=$tree "$window_tests" --gtest_filter='InstalledEditor.*') \
  || fail "the installed editor's tests failed: $tests"
[[ $tests == *"[  PASSED  ] 1 test"* ]] || fail "the installed editor's tests failed (run them with DUZ_INSTALLED_TREE set to see why)"
[[ -f $XDG_DATA_HOME/duzoruvuro/Spell/mechanism.adu ]] || fail "no user dictionary in the user's data folder"

after=$(cd "$tree" && find . -printf '%p %s %T@\n' | sort | md5sum)
[[ $before == "$after" ]] || fail "the installed tree was changed"

# Desktop files and manual pages, with the validators when they are present.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tree/share/applications/duzoruvuro.desktop" || fail "invalid desktop entry"
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$tree/share/mime/packages/duzoruvuro.xml" || fail "invalid MIME type file"
fi
if command -v man >/dev/null; then
  for page in duzoruvuro vktool; do
    warnings=$(MANWIDTH=80 man --warnings -l "$tree/share/man/man1/$page.1" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man page $page: $warnings"
  done
fi
bash -n "$tree/share/bash-completion/completions/vktool" || fail "bash completion does not parse"
echo "install test: passed"
