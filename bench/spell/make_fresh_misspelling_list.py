#!/usr/bin/env python3
"""Builds misspellings-fresh.txt: real misspellings from a source no suggestion order was tuned on,
the English autocorrect replacement lists of an office suite (Debian package libreoffice-common,
files share/autocorr/acor_en-*.dat).

Only pairs of one lowercase misspelling and one intended word that the British word list holds are
kept, and never a misspelling that the tuning list or the older held-out list already has. Kinds
are given as in make_misspelling_lists.py.

Usage: make_fresh_misspelling_list.py AUTOCORR_FOLDER OUTPUT_FOLDER
  (AUTOCORR_FOLDER: e.g. the share/autocorr folder of `apt-get download libreoffice-common`,
  unpacked with `dpkg-deb -x`.)
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

from make_misspelling_lists import WORD_LIST, kind

HERE = os.path.dirname(os.path.abspath(__file__))
BLOCK = "{http://openoffice.org/2001/block-list}"


def read_autocorrect(folder):
    pairs = []
    for path in sorted(glob.glob(os.path.join(folder, "acor_en-*.dat"))):
        with zipfile.ZipFile(path) as archive:
            root = ElementTree.fromstring(archive.read("DocumentList.xml"))
        for block in root.iter(BLOCK + "block"):
            pairs.append((block.get(BLOCK + "abbreviated-name"), block.get(BLOCK + "name")))
    return pairs


def listed_misspellings():
    typed = set()
    for name in ("misspellings-tune.txt", "misspellings-heldout.txt", "misspellings-handmade.txt"):
        with open(os.path.join(HERE, name), encoding="utf-8") as f:
            typed.update(line.split("\t")[0] for line in f if "\t" in line and not line.startswith("#"))
    return typed


def main():
    folder, out = sys.argv[1], sys.argv[2]
    with open(WORD_LIST, encoding="utf-8") as f:
        known = {w.strip() for w in f if w.strip()}
    lowered = {w.lower() for w in known}
    used = listed_misspellings()
    chosen = {}
    for typed, intended in read_autocorrect(folder):
        if not typed or not intended or typed in used or typed in chosen or len(typed) < 3:
            continue
        if not re.fullmatch("[a-z]+", typed) or typed in lowered:
            continue
        if intended not in known or not re.fullmatch("[A-Za-z]+", intended) or typed == intended.lower():
            continue
        chosen[typed] = intended
    lines = ["%s\t%s\t%s" % (typed, intended, kind(typed, intended)) for typed, intended in sorted(chosen.items())]
    with open(os.path.join(out, "misspellings-fresh.txt"), "w", encoding="utf-8") as f:
        f.write("# Real misspellings: the misspelling, the intended word and the kind (hard, slip), tab-separated.\n")
        f.write("# Made by make_fresh_misspelling_list.py from an office suite's autocorrect lists; see there.\n")
        f.write("\n".join(lines) + "\n")
    kinds = [line.rsplit("\t", 1)[1] for line in lines]
    print("misspellings-fresh.txt", {k: kinds.count(k) for k in ("hard", "slip")})


if __name__ == "__main__":
    main()
