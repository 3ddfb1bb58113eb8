#!/bin/bash
# Every statement lives in a store or posting file beside its window: a
# `…window.cpp` outside common/ runs none on a connection, spells none out and
# opens no connection of its own (it reaches the database through its store,
# inside common/transaction.h's 執行交易 / 執行讀取 or the record window's hooks).
#
#   windowstatements.sh ROOT   checks the window files under ROOT (tests/ and
#                              build folders aside); exit 1 naming each line found.
#
# A file that still holds statements while another branch moves them is
# listed in `pending` below; once it holds none, the check asks for its removal.
set -u
root=${1:?usage: windowstatements.sh ROOT}
cd "$root" || exit 2

pending=(
)

# A call on a connection (it always takes a statement: a file's exists() or a
# URL's query() is none), the text of a statement, or a connection opened.
pattern='(\.|->)[[:space:]]*(execute|query|scalar|exists|prepare)[[:space:]]*\([^)]|"[^"]*\b(SELECT|INSERT INTO|DELETE FROM|UPDATE \[)|Connection[[:space:]]+[^[:space:](){};,&*]+[[:space:]]*[({]|readInBatches[[:space:]]*\('

failed=0
checked=0
while IFS= read -r -d '' file; do
  rel=${file#./}
  checked=$((checked + 1))
  # Comment lines say what the code does; they may name a statement.
  found=$(grep -nE "$pattern" "$file" | grep -vE '^[0-9]+:[[:space:]]*//')
  listed=0
  for f in "${pending[@]}"; do [[ $rel == "$f" ]] && listed=1; done
  if [[ $listed == 1 ]]; then
    if [[ -z $found ]]; then
      echo "$rel holds no statement any more: take it off the list in $(basename "$0")"
      failed=1
    fi
    continue
  fi
  if [[ -n $found ]]; then
    echo "$rel runs or opens what belongs in its store:"
    sed 's/^/  /' <<<"$found"
    failed=1
  fi
done < <(find . \( -path ./tests -o -path ./common -o -name 'build*' -o -path ./.git \) -prune -o \
           -type f -name '*window.cpp' -print0)

if [[ $checked == 0 ]]; then
  echo "no window file found under $root"
  exit 2
fi
exit $failed
