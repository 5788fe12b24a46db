#!/bin/sh
# Fails, naming the texts, when a text of the sources (or of the framework's
# wizard buttons) has no German translation or only a fuzzy one.
set -e
root=$(dirname "$0")/../..
"$root/scripts/update-pot.sh" "$1"
msgcmp "$root/po/deutsch.po" "$1"
