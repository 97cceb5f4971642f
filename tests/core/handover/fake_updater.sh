#!/bin/sh
# Stands in for the updater: writes each argument it got between brackets, one per line, into
# args.txt of its working folder.
out="$PWD/args.txt"
: > "$out.part"
for a in "$@"; do printf '[%s]\n' "$a" >> "$out.part"; done
mv "$out.part" "$out"
