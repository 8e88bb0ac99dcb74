#!/bin/sh
# Fails when the code holds a text that the translation catalogues do not translate yet: it
# runs lupdate over the sources into a copy of one catalogue and looks for new, unfinished
# messages. Usage: check-catalogues.sh <lupdate> <catalogue.ts> <source folders...>
# (run from the source folder). The fix is "ninja lupdate", then translating every catalogue.
set -eu
LUPDATE=$1
CATALOGUE=$2
shift 2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cp "$CATALOGUE" "$TMP/check.ts"
"$LUPDATE" -silent -locations none -I . -extensions cpp,h,ui "$@" -ts "$TMP/check.ts"
python3 - "$TMP/check.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
missing = []
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        translation = message.find('translation')
        if translation is not None and translation.get('type') == 'unfinished':
            missing.append('%s: %s' % (name, message.findtext('source')))
for line in missing[:30]:
    print('not translated:', line)
if missing:
    print('%d texts are not in the catalogues; run "ninja lupdate" and translate them' % len(missing))
    sys.exit(1)
PY
