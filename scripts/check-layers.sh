#!/usr/bin/env bash
# Checks that includes between the source folders point one way:
#   core: mainwindow -> editing / files / generate / printing -> session -> render -> document
#   (the four subsystems in the middle do not include one another);
#   ui: the same order among its folders, and a ui folder sees core's folders up to its own;
#   core never includes ui. Prints every include that breaks the order and fails on any.
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

rank() {
  case "$1" in
    document) echo 0 ;;
    render) echo 1 ;;
    session) echo 2 ;;
    editing | files | generate | printing) echo 3 ;;
    mainwindow) echo 4 ;;
    *) echo -1 ;;
  esac
}

# allowed FROM TO: a folder may include itself and the folders of lower rank.
allowed() {
  [ "$1" = "$2" ] && return 0
  local a b
  a=$(rank "$1")
  b=$(rank "$2")
  [ "$a" -ge 0 ] && [ "$b" -ge 0 ] && [ "$b" -lt "$a" ]
}

bad=0
checked=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  tree=${rel%%/*}
  rest=${rel#*/}
  folder=${rest%%/*}
  if [ "$(rank "$folder")" -lt 0 ]; then
    echo "$rel: folder '$folder' has no place in the order"
    bad=1
    continue
  fi
  while IFS= read -r inc; do
    checked=$((checked + 1))
    target=${inc%%/*}
    if [ "$tree" = ui ] && [ -e "$src/ui/$inc" ]; then
      where=ui
    elif [ -e "$src/core/$inc" ]; then
      where=core
    elif [ "$tree" = core ] && [ -e "$src/ui/$inc" ]; then
      echo "$rel: includes the window header \"$inc\""
      bad=1
      continue
    else
      echo "$rel: includes \"$inc\", which is not in the tree"
      bad=1
      continue
    fi
    if ! allowed "$folder" "$target"; then
      echo "$rel: $tree/$folder includes $where/$target (\"$inc\")"
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | grep / || true)
done < <(find "$src/core" "$src/ui" -name '*.h' -o -name '*.cpp' | sort)

if [ "$checked" -eq 0 ]; then
  echo "no includes found below $src"
  exit 1
fi
[ "$bad" -eq 0 ] && echo "$checked includes follow the order"
exit "$bad"
