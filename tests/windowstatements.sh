#!/bin/bash
# Where the statements live. A statement (its SQL text, a call that runs one
# on a connection, a connection opened) stands
#  1. only in a store (`…store.cpp`, `…store.h`) or a posting file
#     (`posting.cpp`, `ledger.cpp`), or in one of the files `homes` names
#     below, each for its reason; and
#  2. never in a file that defines or implements a window, a dialog or any
#     other widget (it reaches the database through its store, inside
#     common/transaction.h's 執行交易 / 執行讀取 or the record window's
#     hooks), the pattern bases of common/ named below aside;
#  3. and such a file spells no part of one either: no condition, order,
#     join or column expression of a query (a string holding a column in
#     brackets, a comparison with a parameter, WHERE, AND, ORDER BY, DESC, a
#     function such as IFNULL or trim); its store builds them, the window
#     handing it the clerk's values.
#
#   windowstatements.sh ROOT
#       checks the sources under ROOT: tests/, .git and build trees (a
#       folder holding CMakeCache.txt) aside, and bench/ aside for rule 1
#       (the timings run statements raw on purpose); exit 1 naming each line
#       found.
#
# A file is a widget file by what it defines, whatever its name: the classes
# deriving from QWidget are collected from the tree's own headers and sources
# to a fixed point (a dialog deriving from our LookupWindow, itself a QDialog,
# is one), and each file defining such a class is checked, with the .cpp
# beside its header and every .cpp that defines its members. Qt's headers are
# not read: every base of Qt's (a name Q + capital letter) counts as a widget
# but the few classes of Qt's that are none, named in `qt_plain` below, so an
# unknown base of Qt's has its file checked (a file checked too many, never one
# too few).
#
# A file that still holds statements while another branch moves them is
# listed in `pending` below; once it holds none, the check asks for its removal.
set -u
export LC_ALL=C
root=${1:?usage: windowstatements.sh ROOT}
cd "$root" || exit 2

pending=(
)

# Rule 1: the files beside the stores and postings where statements live.
# A name ending in "/" stands for every file of that folder.
homes=(
  platform/db/                 # the access layer itself
  schema/                      # the builder: creates and upgrades the tables
  platform/report/engine.cpp   # runs, page by page, the statement a layout is given
  core/text.cpp                # the next code or number, read over the table and column it is given
  common/records.cpp           # the record pattern's find, load, insert, update and delete of its table
  common/recordwindow.cpp      # the record window: browses and loads the table its settings name
  common/lookupwindow.cpp      # the look-up: reads, batch by batch, the rows its statement yields
  common/querypanel.cpp        # the query panel: the code list and the query its options make
  common/printpanel.cpp        # the print panel: checks that the key range or record it prints exists
  common/transaction.cpp       # 執行交易 / 執行讀取: the connection each of them opens
  common/documentnumber.cpp    # 單號配發: whether the number it proposes is taken
  common/arrayreport.cpp       # the array-fed printout: its work table, filled from the statements its settings give
  common/stockbalance.cpp      # the posting of a material's 庫存, which several documents move
  transfer/sourcedb.cpp        # reads the source file of a conversion or import: another database, read only
)

# Rule 2: the pattern bases of common/ that run, for every window built on
# them, the statements their settings describe (the tables, keys and columns
# are the window's, the statements theirs): "FILE CLASS", FILE without its
# .h / .cpp. Their files are not checked for that class's sake; a file defining
# or implementing any other widget beside them is, and so is a class of the
# same name elsewhere.
pattern_bases=(
  "common/recordwindow RecordWindow"   # finds, loads, saves and deletes the record its field table names
  "common/lookupwindow LookupWindow"   # reads, batch by batch, the rows its look-up hands it
  "common/querypanel QueryPanel"       # reads the code list and runs the query its options make
  "common/printpanel PrintPanel"       # prints a key range of the table it is given…
  "common/printpanel RecordPrintPanel" # …and the record on screen
)

# The classes of Qt's that the tree derives from and that are no widgets.
qt_plain=(QObject QAbstractItemModel QAbstractTableModel QAbstractListModel QIdentityProxyModel
          QSortFilterProxyModel QStyledItemDelegate QItemDelegate QValidator QTranslator QEvent QThread)

# What a statement looks like: SQL text in a string (any case; an UPDATE with
# or without brackets), a call that runs one on a connection (it always takes
# an argument, on its line or the next: a file's exists() is none), and a
# connection opened, on the stack, by make_unique / make_shared / new, or a
# statement read in batches.
sql='"[^"]*\b(select[[:space:]]+[^[:space:]"]|insert[[:space:]]+(or[[:space:]]+[a-z]+[[:space:]]+)?into\b|delete[[:space:]]+from\b|update[[:space:]]*\[|update[[:space:]]+[^[:space:]"]+[[:space:]]+set\b|replace[[:space:]]+into\b|(create|drop|alter)[[:space:]]+(table|view|index|unique|temp|trigger)\b|pragma[[:space:]])'
call='(\.|->)[[:space:]]*(execute|executeRepeated|executeScript|query|scalar|exists|prepare|reader|columnInfo|rekey)[[:space:]]*\(([^)]|$)|\bConnection[[:space:]]+[^[:space:](){};,&*<>]+[[:space:]]*[({]|make_(unique|shared)[[:space:]]*<[^>]*\bConnection[[:space:]]*>|new[[:space:]]+([[:alnum:]_]+::)*Connection\b|readInBatches[[:space:]]*\('

# "FILE<TAB>CLASS<TAB>BASE" for each class definition with bases in the files
# given (comments aside): the definition may run over several lines and carry
# an export macro. A class and its bases are named without their namespaces
# and template arguments, so a class sharing a widget's name is taken for one
# (a file checked too many, never one too few). Only the lines from a `class`
# or `struct` to the next brace or semicolon are gathered.
definitions() {
  [[ $# == 0 ]] && return
  awk '
    function scan(text,   m, class, bases, colon, n, i, b, list) {
      while (match(text, /(class|struct) +([A-Z_]+_EXPORT +)?[^ :;{}(),<>=&*]+ *(final *)?:[^:][^;{}]*[{]/)) {
        m = substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
        sub(/^(class|struct) +/, "", m)
        sub(/^[A-Z_]+_EXPORT +/, "", m)
        colon = index(m, ":")
        class = substr(m, 1, colon - 1); sub(/ +$/, "", class); sub(/ +final$/, "", class)
        bases = substr(m, colon + 1); sub(/[{]$/, "", bases)
        while (gsub(/<[^<>]*>/, "", bases)) {}
        n = split(bases, list, ",")
        for (i = 1; i <= n; ++i) {
          b = " " list[i] " "
          gsub(/ (public|protected|private|virtual) /, " ", b)
          gsub(/ /, "", b)
          sub(/.*::/, "", b)
          if (b != "") printf "%s\t%s\t%s\n", FILENAME, class, b
        }
      }
    }
    FNR == 1 { if (open != "") scan(open); open = "" }
    {
      line = $0
      sub(/\/\/.*/, "", line)  # a comment may show a class; it defines none
      gsub(/[\t\r]/, " ", line)
      if (open == "" && line !~ /(^|[^A-Za-z0-9_])(class|struct) /) next
      open = open " " line
      if (open ~ /[{;]/) { scan(open); open = "" }
    }
    END { if (open != "") scan(open) }' "$@"
}

# Build trees are known by their CMakeCache.txt, whatever their names.
prune=(-path ./tests -o -path ./.git)
while IFS= read -r -d '' cache; do
  prune+=(-o -path "${cache%/CMakeCache.txt}")
done < <(find . \( -path ./tests -o -path ./.git \) -prune -o -name CMakeCache.txt -type f -print0)
mapfile -d '' sources < <(find . \( "${prune[@]}" \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
if [[ ${#sources[@]} == 0 ]]; then
  echo "no source file found under $root"
  exit 2
fi
sources=("${sources[@]#./}")

# "FILE<TAB>CLASS" for each widget class the tree defines: whatever derives
# from QWidget or another of Qt's classes but those of qt_plain, to a fixed point.
widgets=$(definitions "${sources[@]}" |
  awk -F'\t' -v plain=" ${qt_plain[*]} " '{ file[NR] = $1; class[NR] = $2; base[NR] = $3 }
    END {
      for (i = 1; i <= NR; ++i)
        if (base[i] ~ /^Q[A-Z]/ && !index(plain, " " base[i] " ")) widget[base[i]] = 1
      do {
        grown = 0
        for (i = 1; i <= NR; ++i)
          if ((base[i] in widget) && !(class[i] in widget)) { widget[class[i]] = 1; grown = 1 }
      } while (grown)
      for (i = 1; i <= NR; ++i)
        if (class[i] in widget) print file[i] "\t" class[i]
    }' | sort -u)

declare -A exempt=()
for pair in "${pattern_bases[@]}"; do
  read -r stem class <<<"$pair"
  exempt["$stem.h $class"]=1
  exempt["$stem.cpp $class"]=1
done

# Each widget file, with the widget classes it defines or implements.
declare -A classes_of=()
note() { [[ " ${classes_of[$1]:-} " == *" $2 "* ]] || classes_of[$1]+=" $2"; }
names=()
while IFS=$'\t' read -r file class; do
  [[ -z $file ]] && continue
  note "$file" "$class"
  names+=("$class")
  [[ $file == *.h && -f ${file%.h}.cpp ]] && note "${file%.h}.cpp" "$class"
done <<<"$widgets"
# A .cpp defining a member of the class (`… 類別::成員(` at the start of a
# line: a store that merely names a type nested in a window is no implementation).
cpps=()
for f in "${sources[@]}"; do [[ $f == *.cpp ]] && cpps+=("$f"); done
if [[ ${#names[@]} -gt 0 && ${#cpps[@]} -gt 0 ]]; then
  alternation=$(printf '%s\n' "${names[@]}" | sort -u | paste -sd'|')
  while IFS=$'\t' read -r file class; do
    note "$file" "$class"
  done < <(grep -HoE "^([^[:space:]/#(][^(]*[[:space:]*&:])?($alternation)::~?[^[:space:]:(]+[[:space:]]*\\(" "${cpps[@]}" |
             awk '{ file = $0; sub(/:.*/, "", file); n = split(substr($0, length(file) + 2), part, "::")
                    c = part[n - 1]; sub(/.*[ *&]/, "", c); print file "\t" c }' | sort -u)
fi
declare -A widget_file=()
for file in "${!classes_of[@]}"; do
  for c in ${classes_of[$file]}; do
    if [[ -z ${exempt["$file $c"]:-} ]]; then
      widget_file[$file]=1
      break
    fi
  done
done

# "FILE:LINE:TEXT" of each line found; comment lines say what the code does
# and may name a statement.
hits=$({ grep -HniE "$sql" "${sources[@]}"; grep -HnE "$call" "${sources[@]}"; } |
  grep -vE '^[^:]+:[0-9]+:[[:space:]]*(//|/?\*)' | sort -t: -k1,1 -k2,2n -u)

# Rule 3: "FILE:LINE:TEXT" of each line of the files given (widget files) with
# a string that spells SQL: a name quoted in brackets that holds more than
# ASCII (every column of the shop's tables does) or a placeholder ("[%2]"); a
# comparison with a parameter; an SQL word in capitals (WHERE, AND, OR,
# ORDER BY, GROUP BY, DESC, ASC); or one of the functions conditions use.
# The strings are read one by one from each line (a quote written as a
# character aside, so "a" + x[名] + "b" is no bracket in a string); comment
# lines say what the code does and may name SQL.
fragments() {
  [[ $# == 0 ]] && return
  awk '
    function spells(s) {
      if (s ~ /\[[^][]*[^ -~][^][]*\]/ || s ~ /\[%[0-9]+\]/) return 1
      if (s ~ /(=|<|>|(^|[^A-Za-z_])(LIKE|BETWEEN|IN))[[:space:]]*[(]?[[:space:]]*[?]/) return 1
      if (s ~ /(^|[^A-Za-z_])(WHERE|AND|OR|ORDER[[:space:]]+BY|GROUP[[:space:]]+BY|DESC|ASC)([^A-Za-z_]|$)/) return 1
      if (tolower(s) ~ /(^|[^a-z_])(ifnull|coalesce|trim|iif|val|nz)[[:space:]]*[(]/) return 1
      return 0
    }
    /^[[:space:]]*(\/\/|\/?\*)/ { next }
    {
      line = $0
      gsub(/\047\\?"\047/, "", line)
      while (match(line, /"([^"\\]|\\.)*"/)) {
        text = substr(line, RSTART + 1, RLENGTH - 2)
        line = substr(line, RSTART + RLENGTH)
        if (spells(text)) { print FILENAME ":" FNR ":" $0; break }
      }
    }' "$@"
}
fragment_hits=
if [[ ${#widget_file[@]} -gt 0 ]]; then
  mapfile -t checked < <(printf '%s\n' "${!widget_file[@]}" | sort)
  fragment_hits=$(fragments "${checked[@]}")
fi

# What each file found is: a widget file runs or opens what belongs in its
# store, or spells SQL its store should; any other file outside the stores,
# postings and homes holds what belongs in one.
home() {
  local f=$1 h
  [[ $f == bench/* ]] && return 0
  [[ $f == *store.cpp || $f == *store.h || ${f##*/} == posting.cpp || ${f##*/} == ledger.cpp ]] && return 0
  for h in "${homes[@]}"; do
    [[ $h == */ && $f == "$h"* ]] && return 0
    [[ $f == "$h" ]] && return 0
  done
  return 1
}
declare -A verdict=()
while IFS= read -r file; do
  [[ -z $file ]] && continue
  if [[ -n ${widget_file[$file]:-} ]]; then
    verdict[$file]="runs or opens what belongs in its store:"
  elif ! home "$file"; then
    verdict[$file]="is no store or posting, yet holds statements:"
  fi
done < <(cut -d: -f1 <<<"$hits" | sort -u)
while IFS= read -r file; do
  [[ -z $file || -n ${verdict[$file]:-} ]] && continue
  verdict[$file]="spells SQL that belongs in its store:"
done < <(cut -d: -f1 <<<"$fragment_hits" | sort -u)
hits=$(printf '%s\n%s\n' "$hits" "$fragment_hits" | sed '/^$/d' | sort -t: -k1,1 -k2,2n -u)

failed=0
for f in "${pending[@]}"; do
  if [[ -z ${verdict[$f]:-} ]]; then
    echo "$f holds no statement any more: take it off the list in $(basename "$0")"
    failed=1
  fi
  unset "verdict[$f]"
done
last=
while IFS= read -r line; do
  [[ -z $line ]] && continue
  file=${line%%:*}
  [[ -z ${verdict[$file]:-} ]] && continue
  [[ $file != "$last" ]] && echo "$file ${verdict[$file]}"
  last=$file
  echo "  ${line#*:}"
  failed=1
done <<<"$hits"

exit $failed
