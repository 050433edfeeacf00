#!/usr/bin/env bash
# Fails when a folder reaches above its layer. Each folder of src (and demo) has a rank; a file
# may include its own folder and folders of a lower rank only, so peers stay independent and
# logic never reaches the shell. Qt Widgets stay in src/qt (and the updater, a window program
# of its own).
set -u
root=${1:?usage: check_layering.sh SOURCE_ROOT}
status=0

declare -A rank=(
  [text]=0
  [files]=1 [ui]=1 [demo]=1
  [net]=2 [selection]=2 [export]=2 [history]=2
  [deals]=3
  [monitor]=4 [rankings]=4 [windows]=4
  [app]=5
  [qt]=6 [cli]=6
)

widgets='#\s*include\s*[<"](Qt(Widgets|WebEngineWidgets|MultimediaWidgets)/|Q(Widget|Application|MainWindow|MessageBox|Dialog|FileDialog|PushButton|Label|TreeView|TreeWidget|ListWidget|ComboBox|LineEdit|TabWidget|StatusBar|ProgressBar|GroupBox|Slider|Menu|WebEngineView)\b)'
hits=$(grep -rnE "$widgets" "$root/src" "$root/demo" --include='*.h' --include='*.cpp' | grep -v "^$root/src/qt/")
if [ -n "$hits" ]; then
  echo "Qt Widgets outside src/qt:"; echo "$hits"; status=1
fi

for dir in "$root"/src/*/ "$root/demo/"; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+set}" ]; then
    echo "folder without a rank: $folder"; status=1; continue
  fi
  while IFS=: read -r file line target; do
    [ -n "$file" ] || continue
    if [ -z "${rank[$target]+set}" ]; then
      echo "$file:$line includes unranked folder $target"; status=1
    elif [ "$target" != "$folder" ] && [ "${rank[$target]}" -ge "${rank[$folder]}" ]; then
      echo "$file:$line: $folder (rank ${rank[$folder]}) includes $target (rank ${rank[$target]})"
      status=1
    fi
  done < <(grep -rnoE '^\s*#\s*include\s*"[a-z_]+/' "$dir" --include='*.h' --include='*.cpp' |
    sed -E 's/^([^:]+):([0-9]+):.*"([a-z_]+)\/$/\1:\2:\3/')
done
exit $status
