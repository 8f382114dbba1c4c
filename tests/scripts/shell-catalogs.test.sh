#!/bin/sh
# Every catalog of po/ holds every text the shell marks for translation, translated (not
# fuzzy), and none the shell no longer has.
set -eu
cd "$(dirname "$0")/../.."
template=$(mktemp --suffix=.pot)
trap 'rm -f "$template"' EXIT
po/extract-template "$template"
status=0
for catalog in po/*.po; do
  msgcmp "$catalog" "$template" || { echo "$catalog lacks texts of the shell" >&2; status=1; }
  msgcmp --use-untranslated "$template" "$catalog" ||
    { echo "$catalog holds texts the shell no longer has" >&2; status=1; }
  msgfmt --check -o /dev/null "$catalog" || status=1
done
exit $status
