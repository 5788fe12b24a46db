#!/bin/sh
# Regenerates po/pelgath.pot from the program's sources (or writes it to the
# file given as $1), then adds the framework's own texts that the catalogues
# translate too.  Afterwards bring po/deutsch.po in step with
#     msgmerge --update po/deutsch.po po/pelgath.pot
set -e
cd "$(dirname "$0")/.."
out=${1:-po/pelgath.pot}
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
find system host store catalogue import wizard app -name '*.cpp' -o -name '*.h' 2>/dev/null | LC_ALL=C sort |
    xgettext --language=C++ --from-code=UTF-8 --keyword=_ --keyword=wxTRANSLATE \
             --keyword=wxPLURAL:1,2 --add-comments=TRANSLATORS: --sort-by-file \
             --package-name=Pelgath --msgid-bugs-address="Pelgath developers" \
             --files-from=- --output="$tmp"
# msgcat refuses the template's placeholder charset.
sed -i 's/charset=CHARSET/charset=UTF-8/' "$tmp"
msgcat --use-first --output-file="$out" "$tmp" po/framework.pot
