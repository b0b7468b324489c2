#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks a korset Debian package as a user gets it: unpacked into a
# temporary root, its programs run from there and the player loads its
# sound and browser modules from there; its launcher, metadata, icons and manual pages
# are in it, agree with each other and pass the validators that are
# installed; the manual pages describe every option the programs list.
# Usage: check_package.sh DEB|DIR_WITH_ONE_DEB VERSION
set -euo pipefail

deb=$1
version=$2
if [ -d "$deb" ]; then
  debs=("$deb"/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "check_package: expected one .deb in $deb, found: ${debs[*]}" >&2
    exit 1
  fi
  deb=${debs[0]}
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
  echo "check_package: $*" >&2
  failures=$((failures + 1))
}

dpkg-deb -x "$deb" "$root"
bin=$root/usr/bin
share=$root/usr/share
app_id=org.korset.Korset

# What apt installs with it: the Qt libraries and the fonts the player
# substitutes for the faces applications name.
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6gui6 fonts-liberation; do
  [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] ||
    fail "Depends lacks $dep: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

# The programs run from the unpacked root with the system's libraries.
for program in korset korset-tool; do
  if [ ! -x "$bin/$program" ]; then
    fail "no /usr/bin/$program"
    continue
  fi
  missing=$(ldd "$bin/$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$program needs libraries that are not installed: $missing"
  got=$("$bin/$program" --version 2>&1) || fail "$program --version failed: $got"
  [ "$got" = "$program $version" ] || fail "$program --version said '$got', not '$program $version'"
done

for f in applications/$app_id.desktop metainfo/$app_id.metainfo.xml \
  icons/hicolor/scalable/apps/$app_id.svg man/man1/korset.1.gz man/man1/korset-tool.1.gz \
  doc/korset/LICENSE doc/korset/copyright doc/korset/README.md doc/korset/docs/format.md; do
  [ -s "$share/$f" ] || fail "no /usr/share/$f"
done

# Every size a theme looks up, of the size its folder says.
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  if [ ! -s "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "the ${size}x${size} icon is not a PNG"
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "the ${size}x${size} icon is ${width}x${height}"
done

# The launcher starts the installed player and shows the installed icon;
# the metadata names the launcher and this version.
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
if [ -s "$desktop" ]; then
  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$bin/$exec_program" ] || fail "the launcher starts '$exec_program', which is not in /usr/bin"
  grep -qx "Icon=$app_id" "$desktop" || fail "the launcher's icon is not $app_id"
  if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] ||
      fail "desktop-file-validate: $out"
  fi
fi
if [ -s "$metainfo" ]; then
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not name $app_id.desktop"
  newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
  [ "$newest" = "$version" ] || fail "the metadata's newest release is '$newest', not $version"
  if command -v appstreamcli >/dev/null; then
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  fi
fi

# A manual page's text with troff's escapes of '-' and of fonts undone.
page_text() { zcat "$share/man/man1/$1.1.gz" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g'; }
# The long options a help text lists.
options_of() { grep -oE -- '--[a-z][a-z0-9-]*' | sort -u; }

for page in korset korset-tool; do
  [ -s "$share/man/man1/$page.1.gz" ] || continue
  if command -v groff >/dev/null; then
    out=$(zcat "$share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
    [ -z "$out" ] || fail "groff warns about $page.1: $out"
  fi
  grep -q "^\.TH .*\"korset $version\"" <(page_text "$page") || fail "$page.1 is not of version $version"
done
if [ -s "$share/man/man1/korset.1.gz" ] && [ -x "$bin/korset" ]; then
  text=$(page_text korset)
  for option in $("$bin/korset" --help | options_of); do
    grep -qF -- "$option" <<<"$text" || fail "korset.1 does not describe $option"
  done
fi
if [ -s "$share/man/man1/korset-tool.1.gz" ] && [ -x "$bin/korset-tool" ]; then
  text=$(page_text korset-tool)
  help=$("$bin/korset-tool" --help)
  commands=$(sed -n '/^Commands:/,/^$/p' <<<"$help" | awk 'NR > 1 && NF { print $1 }')
  [ -n "$commands" ] || fail "korset-tool --help lists no commands"
  for option in $(options_of <<<"$help"); do
    grep -qF -- "$option" <<<"$text" || fail "korset-tool.1 does not describe $option"
  done
  for command in $commands; do
    grep -qF -- "korset-tool $command" <<<"$text" || fail "korset-tool.1 has no synopsis of $command"
    for option in $("$bin/korset-tool" "$command" --help | options_of); do
      grep -qF -- "$option" <<<"$text" || fail "korset-tool.1 does not describe $command $option"
    done
  done
fi

# The player finds its sound module in the unpacked tree, relative to
# itself: an application that plays a sound at start, on the offscreen
# display, with the dynamic loader reporting which module it initialised.
if [ -x "$bin/korset" ] && [ -x "$bin/korset-tool" ]; then
  module=$(find "$root/usr/lib" -name korset_sound.so 2>/dev/null | head -1)
  if [ -z "$module" ]; then
    fail "no korset_sound.so under /usr/lib"
  else
    app=$root/sound-app
    mkdir "$app"
    cat >"$app/app.yaml" <<'YAML'
header: {title: Sound, width: 200, height: 100, on_open: start}
actions:
  - {name: start, kind: app_play_wave, text: ding.wav}
YAML
    printf 'Data=app.dat\r\n' >"$app/SS01.INI"
    # A millisecond of silence, 8-bit mono at 8 kHz.
    wave_header='RIFF\x2c\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00'
    wave_header+='\x40\x1f\x00\x00\x01\x00\x08\x00data\x08\x00\x00\x00'
    printf "$wave_header"'\x80\x80\x80\x80\x80\x80\x80\x80' >"$app/ding.wav"
    printf 'wait 100\n' >"$app/test.script"
    "$bin/korset-tool" build "$app/app.yaml" -o "$app/app.dat"
    if ! QT_QPA_PLATFORM=offscreen LD_DEBUG=files timeout 60 \
      "$bin/korset" --script "$app/test.script" "$app" >"$app/out" 2>"$app/err" </dev/null; then
      fail "the player failed playing a sound: $(grep -v '^ *[0-9]*:' "$app/err" || true)"
    fi
    grep -qF "calling init: $module" "$app/err" ||
      fail "the player did not load $module: $(grep korset_sound "$app/err" | tail -3 || true)"
  fi
fi

# With the browser module, apt must bring Qt WebEngine too, and the player
# must find the module in the unpacked tree: a page's title reaches the
# application.
browser_module=$(find "$root/usr/lib" -name korset_browser.so 2>/dev/null | head -1)
if [ -n "$browser_module" ]; then
  for dep in libqt6webenginewidgets6 libqt6webenginecore6; do
    [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] ||
      fail "the package holds the browser module, but Depends lacks $dep: $depends"
  done
fi
if [ -n "$browser_module" ] && [ -x "$bin/korset" ] && [ -x "$bin/korset-tool" ]; then
  app=$root/browser-app
  mkdir "$app"
  cat >"$app/app.yaml" <<'YAML'
header: {title: Browser, width: 300, height: 200}
string_vars: [{name: start, text: page.html}]
text_vars: [{name: title, capacity: 80}]
controls:
  - {name: web, form_name: MAIN_WINDOW, kind: web_browser, content: start, option6: 1,
     back_name: title, x: 0, y: 0, width: -1, height: -1}
YAML
  printf 'Data=app.dat\r\n' >"$app/SS01.INI"
  printf '<html><head><title>Unpacked</title></head><body>page</body></html>' >"$app/page.html"
  printf 'wait-for var title Unpacked 30000\n' >"$app/test.script"
  "$bin/korset-tool" build "$app/app.yaml" -o "$app/app.dat"
  if ! LD_DEBUG=files timeout 90 "$bin/korset" --headless --script "$app/test.script" "$app" \
    >"$app/out" 2>"$app/err" </dev/null; then
    fail "the player showed no page: $(grep -v '^ *[0-9]*:' "$app/err" || true)"
  fi
  grep -qF "calling init: $browser_module" "$app/err" ||
    fail "the player did not load $browser_module: $(grep korset_browser "$app/err" | tail -3 || true)"
fi

if [ "$failures" -ne 0 ]; then
  echo "check_package: $failures checks failed for $deb" >&2
  exit 1
fi
echo "check_package: $deb is complete"
