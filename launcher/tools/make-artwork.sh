#!/usr/bin/env bash
# Draws the launcher's artwork with ImageMagick:
#  - the five skins (data/Toolden/<skin>/: eleven GIF files each); every
#    back.gif is white outside a rounded outline, which the window cuts away;
#  - the pictures built into the program (launcher/resources/): program
#    icons, the first tab's page background, the park and slide-in arrows.
# Sizes follow the panel's layout at 96 pixels per inch.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
skins="$here/../data/Toolden"
res="$here/resources"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$res/icons"

W=450; H=321            # the window
FONT=DejaVu-Sans-Bold

# button <out> <width> <height> <top colour> <bottom colour> <edge colour> <style> [drawn width]
# style: round, flat, raised or sunken. The bottom row's buttons overlap by
# 20 pixels; a drawn width leaves the overlapped part transparent, so the
# three read as one bar.
button() {
  local out=$1 w=$2 h=$3 top=$4 bottom=$5 edge=$6 style=$7 full=${8:-$2}
  local canvas=$w
  w=$full
  case $style in
    round)
      convert -size "${w}x${h}" xc:none \
        \( -size "${w}x${h}" "gradient:$top-$bottom" \) \
        \( -size "${w}x${h}" xc:black -fill white +antialias -draw "roundrectangle 0,0 $((w-1)),$((h-1)) 8,8" \) \
        -composite -fill none -stroke "$edge" +antialias -draw "roundrectangle 0,0 $((w-1)),$((h-1)) 8,8" "$out" ;;
    flat)
      convert -size "${w}x${h}" "xc:$top" -fill none -stroke "$edge" -draw "rectangle 0,0 $((w-1)),$((h-1))" "$out" ;;
    raised)
      convert -size "${w}x${h}" "gradient:$top-$bottom" -raise 3 "$out" ;;
    sunken)
      convert -size "${w}x${h}" "gradient:$top-$bottom" +raise 3 "$out" ;;
  esac
  if [ "$canvas" != "$w" ]; then
    convert "$out" -background none -extent "${canvas}x${h}" "$out"
  fi
}

# closebox <out> <fill> <cross colour> <style>
closebox() {
  local out=$1 fill=$2 cross=$3 style=$4
  button "$work/c.png" 20 20 "$fill" "$fill" "$cross" "$style"
  convert "$work/c.png" -stroke "$cross" -strokewidth 2 -draw "line 6,6 13,13" -draw "line 13,6 6,13" "$out"
}

# skin <name> <light> <dark> <edge> <hover light> <hover dark> <button style> <background effect>
skin() {
  local name=$1 light=$2 dark=$3 edge=$4 hlight=$5 hdark=$6 style=$7 effect=$8
  local dir="$skins/$name"
  mkdir -p "$dir"
  case $effect in
    gradient) convert -size "${W}x${H}" "gradient:$light-$dark" "$work/body.png" ;;
    flat) convert -size "${W}x${H}" "xc:$light" "$work/body.png" ;;
    swirl) convert -size "${W}x${H}" "radial-gradient:$light-$dark" -swirl 540 "$work/body.png" ;;
    edged) convert -size "${W}x${H}" "gradient:$light-$dark" -raise 6 "$work/body.png" ;;
    sunken) convert -size "${W}x${H}" "gradient:$light-$dark" +raise 4 "$work/body.png" ;;
  esac
  # The frame around the pages and a title band; nothing inside may be pure
  # white, or the outline would punch a hole there.
  convert "$work/body.png" \
    -fill none -stroke "$edge" -strokewidth 1 -draw "rectangle 122,64 414,252" \
    -fill "$dark" -stroke none -draw "rectangle 38,8 400,27" \
    -fill '#FEFEFE' -opaque white "$work/inner.png"
  convert -size "${W}x${H}" xc:black -fill white +antialias -draw "roundrectangle 1,1 $((W-2)),$((H-2)) 22,22" "$work/mask.png"
  convert -size "${W}x${H}" xc:white "$work/inner.png" "$work/mask.png" -composite \
    -fill none -stroke "$edge" +antialias -draw "roundrectangle 1,1 $((W-2)),$((H-2)) 22,22" \
    +dither -colors 200 "$dir/back.gif"

  button "$dir/leftb.gif" 108 26 "$light" "$dark" "$edge" "$style" 88
  button "$dir/leftbOver.gif" 108 26 "$hlight" "$hdark" "$edge" "$style" 88
  button "$dir/middleb.gif" 130 26 "$light" "$dark" "$edge" "$style" 110
  button "$dir/middlebOver.gif" 130 26 "$hlight" "$hdark" "$edge" "$style" 110
  button "$dir/rightb.gif" 108 26 "$light" "$dark" "$edge" "$style"
  button "$dir/rightbOver.gif" 108 26 "$hlight" "$hdark" "$edge" "$style"
  button "$dir/backTab.gif" 84 26 "$dark" "$light" "$edge" "$style"
  button "$dir/currentTab.gif" 84 26 "$hlight" "$light" "$edge" "$style"
  closebox "$dir/close.gif" "$light" "$edge" "$style"
  closebox "$dir/closeover.gif" "$hdark" '#C00000' "$style"
}

skin Flat   '#DCE4EE' '#B8C8DA' '#506478' '#F4F0D8' '#E8D8A0' flat   flat
skin Green  '#C0FFC0' '#70C070' '#2E6B2E' '#FFF2C0' '#F0C060' round  gradient
skin Swirl  '#E8E890' '#C0C000' '#606000' '#FFE0B0' '#F0A040' round  swirl
skin Edged  '#FFFFC0' '#E0D890' '#807040' '#FFE8C8' '#F0B070' raised edged
skin Sunken '#D8D8D8' '#A8A8A8' '#404040' '#E8E8F8' '#B8B8E0' sunken sunken

# icon <name> <colour> <letter>: a rounded square with a letter, 64 pixels.
icon() {
  convert -size 64x64 xc:none -fill "$2" -draw "roundrectangle 4,4 59,59 12,12" \
    -fill none -stroke 'rgba(255,255,255,0.35)' -strokewidth 2 -draw "roundrectangle 10,10 53,53 8,8" \
    -stroke none -fill white -font "$FONT" -pointsize 32 -gravity center -annotate +0+1 "$3" \
    "$res/icons/$1.png"
}
icon Toolden '#2E7D32' T
icon Snipsy '#C62828' S
icon Resizo '#1565C0' R
icon Camvigil '#6A1B9A' C
icon Webloom '#EF6C00' W
icon Starwander '#37474F' '*'
icon Chessline '#4E342E' '#'

# The first tab's page: deep green, so the light captions read on it.
convert -size 289x185 gradient:'#2F6F4F'-'#16402C' \
  \( -size 289x185 xc:none -fill 'rgba(255,255,255,0.06)' -draw "circle 250,150 250,40" \) -composite \
  "$res/page.png"

# Slide in (arrow to the left) and park (arrow to the right).
convert -size 32x32 xc:none -fill '#2E6B2E' -draw "roundrectangle 1,1 30,30 6,6" \
  -fill white -draw "polygon 8,16 20,7 20,25" "$res/slidein.png"
convert -size 32x32 xc:none -fill '#2E6B2E' -draw "roundrectangle 1,1 30,30 6,6" \
  -fill white -draw "polygon 24,16 12,7 12,25" "$res/park.png"
