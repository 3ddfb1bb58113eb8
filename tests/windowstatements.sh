#!/bin/bash
# Every statement lives in a store or posting file beside its window: a file
# that defines or implements a window, a dialog or any other widget runs none
# on a connection, spells none out and opens no connection of its own (it
# reaches the database through its store, inside common/transaction.h's
# 執行交易 / 執行讀取 or the record window's hooks).
#
#   windowstatements.sh ROOT [QTDIR…]
#       checks the widget files under ROOT (tests/ and build folders aside);
#       exit 1 naming each line found. QTDIR are folders of Qt's headers
#       (QtWidgets, QtPrintSupport…), read for which of Qt's classes are
#       widgets; without them the folders of the Qt that qtpaths6 names.
#
# A file is a widget file by what it defines, whatever its name: the classes
# deriving from QWidget are collected across Qt's headers and the tree to a
# fixed point (a dialog deriving from our LookupWindow, itself a QDialog, is
# one), and each file defining such a class is checked, with the .cpp beside
# its header and every .cpp that defines its members. The pattern bases named
# below are the only exception.
#
# A file that still holds statements while another branch moves them is
# listed in `pending` below; once it holds none, the check asks for its removal.
set -u
export LC_ALL=C
root=${1:?usage: windowstatements.sh ROOT [QTDIR...]}
shift
qtdirs=("$@")
if [[ ${#qtdirs[@]} == 0 ]]; then
  headers=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || qmake6 -query QT_INSTALL_HEADERS 2>/dev/null)
  [[ -n $headers ]] && qtdirs=("$headers/QtWidgets" "$headers/QtPrintSupport")
fi
cd "$root" || exit 2

pending=(
)

# The pattern bases of common/ that run, for every window built on them, the
# statements their settings describe (the tables, keys and columns are the
# window's, the statements theirs): their files are not checked for their own
# sake. A file defining or implementing any other widget beside them is.
pattern_bases=(
  RecordWindow      # finds, loads, saves and deletes the record its field table names
  LookupWindow      # reads, batch by batch, the rows its look-up hands it
  QueryPanel        # reads the code list and runs the query its options make
  PrintPanel        # prints a key range of the table it is given…
  RecordPrintPanel  # …and the record on screen
)

# A call on a connection (it always takes a statement: a file's exists() or a
# URL's query() is none), the text of a statement, or a connection opened.
pattern='(\.|->)[[:space:]]*(execute|query|scalar|exists|prepare)[[:space:]]*\([^)]|"[^"]*\b(SELECT|INSERT INTO|DELETE FROM|UPDATE \[)|Connection[[:space:]]+[^[:space:](){};,&*]+[[:space:]]*[({]|readInBatches[[:space:]]*\('

# "FILE<TAB>CLASS<TAB>BASE" for each class definition with bases in the files
# given (comments aside): the definition may run over several lines and carry
# an export macro. A class and its bases are named without their namespaces
# and template arguments, so a class sharing a widget's name is taken for one
# (a file checked too many, never one too few).
definitions() {
  [[ $# == 0 ]] && return
  awk '
    function scan(   text, m, class, bases, colon, n, i, b, list) {
      text = body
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
          if (b != "") printf "%s\t%s\t%s\n", file, class, b
        }
      }
    }
    FNR == 1 { if (NR > 1) scan(); file = FILENAME; body = "" }
    {
      line = $0
      sub(/\/\/.*/, "", line)  # a comment may show a class; it defines none
      gsub(/[\t\r]/, " ", line)
      body = body " " line
    }
    END { if (NR > 0) scan() }' "$@"
}

mapfile -d '' sources < <(find . \( -path ./tests -o -name 'build*' -o -path ./.git \) -prune -o \
                            -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
if [[ ${#sources[@]} == 0 ]]; then
  echo "no source file found under $root"
  exit 2
fi
qtheaders=()
for dir in "${qtdirs[@]}"; do
  [[ -d $dir ]] && mapfile -d '' -O "${#qtheaders[@]}" qtheaders < <(find "$dir" -maxdepth 1 -type f -name '*.h' -print0)
done
if [[ ${#qtheaders[@]} == 0 ]]; then
  echo "no Qt header found: name the folders of QtWidgets' headers after $root"
  exit 2
fi

# "FILE<TAB>CLASS" for each widget class the tree defines: QWidget and
# whatever derives from one, to a fixed point.
widgets=$({ definitions "${qtheaders[@]}" | sed 's/^[^\t]*/-/'; definitions "${sources[@]}"; } |
  awk -F'\t' '{ file[NR] = $1; class[NR] = $2; base[NR] = $3 }
    END {
      widget["QWidget"] = 1
      do {
        grown = 0
        for (i = 1; i <= NR; ++i)
          if ((base[i] in widget) && !(class[i] in widget)) { widget[class[i]] = 1; grown = 1 }
      } while (grown)
      for (i = 1; i <= NR; ++i)
        if (file[i] != "-" && (class[i] in widget)) print file[i] "\t" class[i]
    }' | sort -u)

declare -A exempt=()
for c in "${pattern_bases[@]}"; do exempt[$c]=1; done

# Each file to check, with the widget classes it defines or implements.
declare -A classes_of=()
note() { [[ " ${classes_of[$1]:-} " == *" $2 "* ]] || classes_of[$1]+=" $2"; }
names=()
while IFS=$'\t' read -r file class; do
  [[ -z $file ]] && continue
  file=${file#./}
  note "$file" "$class"
  names+=("$class")
  [[ $file == *.h && -f ${file%.h}.cpp ]] && note "${file%.h}.cpp" "$class"
done <<<"$widgets"
# A .cpp defining a member of the class (`… 類別::成員(` at the start of a
# line: a store that merely names a type nested in a window is no implementation).
cpps=()
for f in "${sources[@]}"; do [[ $f == *.cpp ]] && cpps+=("$f"); done
if [[ ${#names[@]} -gt 0 ]]; then
  alternation=$(printf '%s\n' "${names[@]}" | sort -u | paste -sd'|')
  while IFS=$'\t' read -r file class; do
    note "${file#./}" "$class"
  done < <(grep -HoE "^([^[:space:]/#(][^(]*[[:space:]*&:])?($alternation)::~?[^[:space:]:(]+[[:space:]]*\\(" "${cpps[@]}" |
             awk '{ file = $0; sub(/:.*/, "", file); n = split(substr($0, length(file) + 2), part, "::")
                    c = part[n - 1]; sub(/.*[ *&]/, "", c); print file "\t" c }' | sort -u)
fi

if [[ ${#classes_of[@]} == 0 ]]; then
  echo "no widget file found under $root"
  exit 2
fi

checked=()
while IFS= read -r rel; do
  for c in ${classes_of[$rel]}; do
    if [[ -z ${exempt[$c]:-} ]]; then
      checked+=("$rel")
      break
    fi
  done
done < <(printf '%s\n' "${!classes_of[@]}" | sort)

# "FILE:LINE:TEXT" of each line found; comment lines say what the code does
# and may name a statement.
hits=$(grep -HnE "$pattern" "${checked[@]}" | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//')

failed=0
for f in "${pending[@]}"; do
  if ! grep -qF -- "$f:" <<<"$hits"; then
    echo "$f holds no statement any more: take it off the list in $(basename "$0")"
    failed=1
  fi
done
report=$(awk -v pending=" ${pending[*]} " '
  $0 == "" { next }
  {
    file = $0; sub(/:.*/, "", file)
    if (index(pending, " " file " ")) next
    if (file != last) print file " runs or opens what belongs in its store:"
    last = file
    print "  " substr($0, length(file) + 2)
  }' <<<"$hits")
if [[ -n $report ]]; then
  echo "$report"
  failed=1
fi

exit $failed
