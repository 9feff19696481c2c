#!/usr/bin/env bash
# Every option that a program's --help names must appear in its English and
# its Chinese manual page, so that the pages follow the programs.
#
#   manual-pages-test.sh DIST_DIR MAN_DIR
set -uo pipefail
dist="$1"
man="$2"

# program in the install layout, manual page
programs=(
  "Toolden Toolden"
  "Resizo/Resizo Resizo"
  "ruzidar/Snipsy Snipsy"
  "Webloom/Webloom Webloom"
  "Vigilcam/Vigilcam Vigilcam"
  "Camvigil/Camvigil Vigilcam"
)

# The page's text with roff's escapes for the minus sign and fonts removed.
page_text() {
  sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\f(..//g' "$1"
}

failures=0
for entry in "${programs[@]}"; do
  read -r program page <<<"$entry"
  help="$(timeout 60 "$dist/$program" --help 2>&1)"
  status=$?
  # Some programs end their usage with status 2, as for a wrong argument.
  if { [ $status -ne 0 ] && [ $status -ne 2 ]; } || ! grep -q "用法" <<<"$help"; then
    echo "$program --help exited with $status:"
    echo "$help"
    failures=$((failures + 1))
    continue
  fi
  # Options named in the usage (a complaint about --help before it is not one).
  mapfile -t options < <(sed -n '/用法/,$p' <<<"$help" | grep -o -- '--[a-z][a-z0-9-]*' | sort -u)
  if [ ${#options[@]} -eq 0 ]; then
    echo "$program --help names no option"
    failures=$((failures + 1))
  fi
  for file in "$man/$page.1" "$man/zh_CN/$page.1"; do
    if [ ! -f "$file" ]; then
      echo "$file is missing"
      failures=$((failures + 1))
      continue
    fi
    text="$(page_text "$file")"
    for option in "${options[@]}"; do
      if ! grep -q -- "$option\\b" <<<"$text"; then
        echo "$file does not describe $option (printed by $program --help)"
        failures=$((failures + 1))
      fi
    done
  done
done
[ $failures -eq 0 ]
