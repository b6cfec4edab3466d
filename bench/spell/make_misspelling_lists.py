#!/usr/bin/env python3
"""Builds the two lists of real misspellings that bench_spell scores suggestions on.

Sources, from the Debian packages codespell and misspell-fixer (install them before running
this): the misspellings that codespell corrects in program text, and the three lists of
misspell-fixer (common mistakes, a list of common English misspellings collected from
encyclopaedia editing, and the spelling mistakes found in Debian packages). Every pair must have a single intended word that the British word list holds and a
misspelling that it does not.

Each pair gets a kind:
  slip  one slip of the fingers: a letter left out, added, changed or swapped with its neighbour;
  hard  two or more edits away, or one edit that comes from how the word sounds or is remembered:
        a vowel for a vowel, a vowel added or left out, a doubled letter made single or the reverse.

Pairs are grouped into families by the first five letters of the intended word, so that the
variants of one mistake ("sistem", "sistems", "sistematic") stay together; at most three pairs
of a family are kept. A hash of the family puts it in the tuning list or in the held-out list,
and the old hand-made list (misspellings-handmade.txt) goes to tuning with the families of its
words, since earlier work was tuned on it.
The held-out list must never be looked at while tuning.

Usage: make_misspelling_lists.py OUTPUT_FOLDER
"""
import hashlib
import os
import random
import re
import sys

WORD_LIST = "/usr/share/dict/british-english"
CODESPELL = "/usr/lib/python3/dist-packages/codespell_lib/data/dictionary.txt"
FIXER_RULES = ["/usr/share/misspell-fixer/rules/safe.%d.sed" % i for i in range(4)]
OLD_LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "misspellings-handmade.txt")
PER_FAMILY = 3
HELD_OUT_PER_KIND = 700
VOWELS = set("aeiouy")


def damerau(a, b):
    rows = [[0] * (len(b) + 1) for _ in range(len(a) + 1)]
    for i in range(len(a) + 1):
        rows[i][0] = i
    for j in range(len(b) + 1):
        rows[0][j] = j
    for i in range(1, len(a) + 1):
        for j in range(1, len(b) + 1):
            rows[i][j] = min(rows[i - 1][j] + 1, rows[i][j - 1] + 1, rows[i - 1][j - 1] + (a[i - 1] != b[j - 1]))
            if i > 1 and j > 1 and a[i - 1] == b[j - 2] and a[i - 2] == b[j - 1]:
                rows[i][j] = min(rows[i][j], rows[i - 2][j - 2] + 1)
    return rows[len(a)][len(b)]


def one_edit_by_sound(typed, intended):
    """Whether a one-edit misspelling comes from sound or memory rather than from the fingers."""
    if len(typed) == len(intended):
        diff = [i for i in range(len(typed)) if typed[i] != intended[i]]
        return all(typed[i] in VOWELS and intended[i] in VOWELS for i in diff)
    longer, shorter = (typed, intended) if len(typed) > len(intended) else (intended, typed)
    at = next((i for i in range(len(shorter)) if longer[i] != shorter[i]), len(shorter))
    ch = longer[at]
    doubled = (at > 0 and longer[at - 1] == ch) or (at + 1 < len(longer) and longer[at + 1] == ch)
    return ch in VOWELS or doubled


def kind(typed, intended):
    if damerau(typed, intended.lower()) >= 2:
        return "hard"
    return "hard" if one_edit_by_sound(typed, intended.lower()) else "slip"


def read_pairs():
    pairs = []
    with open(CODESPELL, encoding="utf-8") as f:
        for line in f:
            typed, _, fixes = line.strip().partition("->")
            fixes = [w.strip() for w in fixes.split(",") if w.strip()]
            if len(fixes) == 1:
                pairs.append((typed, fixes[0]))
    rule = re.compile(r"^s/\\b([a-z']+)\\b/([a-z']+)/g$")
    for path in FIXER_RULES:
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = rule.match(line.strip())
                if m:
                    pairs.append((m.group(1), m.group(2)))
    return pairs


def main():
    out = sys.argv[1]
    with open(WORD_LIST, encoding="utf-8") as f:
        words = [w.strip() for w in f if w.strip()]
    known = set(words)
    by_lower = {}
    for w in words:
        by_lower.setdefault(w.lower(), w)
    old_pairs = []
    with open(OLD_LIST, encoding="utf-8") as f:
        for line in f:
            if "\t" in line and not line.startswith("#"):
                old_pairs.append(tuple(line.rstrip("\n").split("\t")))
    old_words = {intended.lower() for _, intended in old_pairs}

    seen = {typed for typed, _ in old_pairs}
    families = {}
    for typed, intended in read_pairs():
        if typed in seen or len(typed) < 3 or not re.fullmatch("[a-z]+", typed):
            continue
        if typed in known or typed in by_lower or typed.capitalize() in known:
            continue
        proper = intended if intended in known else by_lower.get(intended)
        if proper is None or " " in proper:
            continue
        seen.add(typed)
        families.setdefault(proper.lower()[:5], []).append((typed, proper))

    rng = random.Random(12)
    tune, held_out = [], []
    for family in sorted(families):
        members = sorted(families[family])
        rng.shuffle(members)
        members = members[:PER_FAMILY]
        to_tune = int(hashlib.sha1(family.encode()).hexdigest(), 16) % 2 == 0
        if any(intended.lower() in old_words for _, intended in members) or any(
                w.startswith(family) for w in old_words):
            to_tune = True
        (tune if to_tune else held_out).extend(members)

    def write(name, pairs, per_kind):
        by_kind = {"slip": [], "hard": []}
        for typed, intended in pairs:
            by_kind[kind(typed, intended)].append((typed, intended))
        lines = []
        for k in ("hard", "slip"):
            chosen = by_kind[k]
            rng.shuffle(chosen)
            if per_kind:
                chosen = chosen[:per_kind]
            lines += ["%s\t%s\t%s" % (typed, intended, k) for typed, intended in sorted(chosen)]
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write("# Real misspellings: the misspelling, the intended word and the kind (hard, slip), tab-separated.\n")
            f.write("# Made by make_misspelling_lists.py from codespell's and misspell-fixer's lists; see there.\n")
            f.write("\n".join(lines) + "\n")
        print(name, {k: min(len(v), per_kind or len(v)) for k, v in by_kind.items()})

    write("misspellings-tune.txt", tune + old_pairs, 0)
    write("misspellings-heldout.txt", held_out, HELD_OUT_PER_KIND)


if __name__ == "__main__":
    main()
