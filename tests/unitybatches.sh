#!/bin/bash
# The batched build (CMakeLists.txt, quenlac_batch) compiles the files of a
# folder a batch at a time, as one unit. A file-local name (in an anonymous
# namespace, or static) that two files of a unit both define is then one
# name: the same object twice does not compile, but two functions of one name
# and different parameters are an overload set, and a call of one file may go
# to the other file's function without a word. This check finds them in what
# the build made: every function of a unit with internal linkage, by its name
# without parameters, and the file its definition stands in (the checked
# build's line tables). A file that repeats another file's names is named
# ALONE in its folder's CMakeLists.txt.
#
#   unitybatches.sh SOURCE BUILD [FOLDER...]
#       reads the units' objects (…/Unity/unity_*_cxx.cxx.o) under each
#       FOLDER of the build tree BUILD (the whole tree by default); exit 1
#       naming, unit by unit, each function name that two files of SOURCE
#       define in one unit, with its definitions; exit 2 when there is no
#       unit to read.
set -u
export LC_ALL=C
source=${1:?usage: unitybatches.sh SOURCE BUILD [FOLDER...]}
build=${2:?usage: unitybatches.sh SOURCE BUILD [FOLDER...]}
shift 2
[ $# -gt 0 ] || set -- ""
objects=()
for folder in "$@"; do
  [ -d "$build/$folder" ] || continue
  mapfile -t -O ${#objects[@]} objects < <(find "$build${folder:+/$folder}" -path '*/Unity/*' -name 'unity_*_cxx.cxx.o' | sort)
done
if [ ${#objects[@]} -eq 0 ]; then
  echo "no unit of the batched build under $build: $*"
  exit 2
fi

status=0
for object in "${objects[@]}"; do
  # "address type name<TAB>file:line"; type t is a function of internal
  # linkage. Each name two files define comes out as its definitions, one a
  # line, sorted.
  report=$(nm -C -l --defined-only "$object" | awk -F'\t' -v root="$source/" '
    NF == 2 && substr($1, 18, 2) == "t " && index($2, root) == 1 {
      name = substr($1, 20)
      file = $2
      sub(/:[0-9]+$/, "", file)
      file = substr(file, length(root) + 1)
      # The name without its parameters, template arguments or return type.
      key = name
      gsub(/\(anonymous namespace\)/, "{anonymous}", key)
      sub(/\(.*/, "", key)
      while (gsub(/<[^<>]*>/, "", key)) {}
      n = split(key, words, " ")
      key = words[n]
      if (!((key, file) in seen)) {
        seen[key, file] = 1
        count[key]++
      }
      if (!((key, name, file) in shown)) {
        shown[key, name, file] = 1
        line[++lines] = key "\t    " name " (" file ")"
      }
    }
    END {
      for (i = 1; i <= lines; i++) {
        split(line[i], part, "\t")
        if (count[part[1]] > 1) print line[i]
      }
    }' | sort -t$'\t' -k1,1 -k2 | awk -F'\t' '$1 != last { print "  " $1 ":"; last = $1 } { print $2 }')
  if [ -n "$report" ]; then
    echo "${object#"$build"/}: file-local functions of one name from two files"
    echo "$report"
    status=1
  fi
done
exit $status
