#!/usr/bin/env bash
# Makes the Debian package from a built tree, checks it with lintian, installs
# it on this machine with apt-get, runs every command it puts in /usr/bin,
# checks its desktop entries and software-centre data, then purges it and
# checks that no file is left behind.
#
#   package-test.sh BUILD_DIR
#
# Exits 77 (skipped) where packages cannot be installed: not root and no
# password-free sudo, or the package is already installed (the test would
# remove the user's copy).
set -euo pipefail
# One collation for the file lists compared below.
export LC_ALL=C.UTF-8
build="$(cd "$1" && pwd)"
name=toolden
folder=/usr/lib/$name
commands=(Toolden Snipsy Resizo Webloom Vigilcam Camvigil)

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! sudo -n true 2>/dev/null; then
    echo "installing a package needs root or password-free sudo; skipped"
    exit 77
  fi
  SUDO=(sudo -n)
fi

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

work="$(mktemp -d)"
chmod 755 "$work"
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then
    "${SUDO[@]}" apt-get purge -y -qq -o DPkg::Lock::Timeout=600 "$name" >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Make the package outside the build tree's own package folder, so that a run
# of scripts/package.sh beside this test is not disturbed.
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack could not make the package"
}
deb="$(ls "$work"/out/*.deb)"
echo "made $(basename "$deb") ($(du -h "$deb" | cut -f1))"
dpkg-deb -f "$deb" Depends

lintian --fail-on error "$deb" || fail "lintian reports errors"

# Several test runs on one machine take turns: each installs and removes the
# same package.
exec 9>/run/lock/$name-package-test.lock
flock 9
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "ok installed"; then
  echo "the package $name is installed on this machine; skipped so as not to remove it"
  exit 77
fi

dpkg-deb --fsys-tarfile "$deb" | tar -t --quoting-style=literal | sed 's:^\./:/:; s:/$::' | grep -v '^/\?$' >"$work/contents"

installed=1
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=600 "$deb" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  fail "apt-get could not install the package"
}

# The commands, run as an ordinary user would: from another folder, through
# the link in /usr/bin.
cd "$work"
for command in "${commands[@]}"; do
  [ -x "/usr/bin/$command" ] || fail "/usr/bin/$command is missing"
  status=0
  timeout 60 "/usr/bin/$command" --help >"$work/help.txt" 2>&1 || status=$?
  # Some programs end their usage with status 2, as for a wrong argument.
  if [ "$status" -ne 0 ] && [ "$status" -ne 2 ]; then
    cat "$work/help.txt"
    fail "$command --help exited with $status"
  fi
  grep -q "用法" "$work/help.txt" || {
    cat "$work/help.txt"
    fail "$command --help printed no usage"
  }
  echo "$command --help: $(grep -m 1 "用法" "$work/help.txt")"
done

# A full-screen grab under a virtual X server (the test command's own when it
# runs one).
grab=("/usr/bin/Snipsy" --full "$work/full.png")
if [ -n "${DISPLAY:-}" ]; then
  timeout 60 "${grab[@]}" || fail "Snipsy --full failed"
else
  timeout 60 xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "${grab[@]}" || fail "Snipsy --full failed"
fi
file "$work/full.png" | grep -q "PNG image data" || fail "Snipsy --full wrote no PNG picture"

for entry in /usr/share/applications/suite-*.desktop; do
  desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
  exec_path="$(sed -n 's/^Exec="\?\([^" ]*\)"\?.*/\1/p' "$entry")"
  [ -x "$exec_path" ] || fail "$entry starts $exec_path, which is not there"
done
[ "$(ls /usr/share/applications/suite-*.desktop | wc -l)" -eq ${#commands[@]} ] ||
  fail "not every program has a desktop entry"
mapfile -t metainfo < <(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' "$work/contents")
[ ${#metainfo[@]} -gt 0 ] || fail "the package has no software-centre data"
appstreamcli validate --no-net "${metainfo[@]}" || fail "the software-centre data is not valid"
for command in Resizo Snipsy Webloom Vigilcam Camvigil; do
  for pages in /usr/share/man/man1 /usr/share/man/zh_CN/man1; do
    page="$pages/$command.1.gz"
    [ -e "$page" ] || fail "no manual page $page"
    if command -v man >/dev/null; then
      warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
      [ -z "$warnings" ] || fail "$page: $warnings"
    fi
  done
done

# Nothing the programs did may have left a file in the install folder.
find "$folder" | sort >"$work/after-run"
grep "^$folder" "$work/contents" | sort >"$work/packaged"
if ! diff -u "$work/packaged" "$work/after-run" >"$work/written"; then
  cat "$work/written"
  fail "the programs wrote into $folder"
fi

"${SUDO[@]}" apt-get purge -y -qq -o DPkg::Lock::Timeout=600 "$name" >"$work/purge.log" 2>&1 || {
  cat "$work/purge.log"
  fail "apt-get could not remove the package"
}
installed=0
left=()
while IFS= read -r path; do
  if [ -L "$path" ] || [ -f "$path" ]; then
    left+=("$path")
  elif [ -d "$path" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
    # A folder no other package holds: dpkg removes it unless something
    # was written into it.
    left+=("$path")
  fi
done <"$work/contents"
if [ ${#left[@]} -gt 0 ]; then
  printf '%s\n' "${left[@]}"
  fail "files were left behind after the purge"
fi
echo "installed, ran and purged without a trace"
