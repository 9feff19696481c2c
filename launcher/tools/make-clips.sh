#!/usr/bin/env bash
# Makes the launcher's spoken-time clips: one WAV file per word, PCM mono,
# 11025 samples per second, 8 bits, numbered as the program plays them
# (100-109 the digits, 110-114 the tens, 115 the word after the minutes,
# 116 and 118 the two opening phrases, 117 the word after the hour).
# Needs espeak-ng (its Mandarin voice) and sox. Writes into data/clips/.
set -euo pipefail

out="$(cd "$(dirname "$0")/../../data/clips" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

words=(
  [100]="零" [101]="一" [102]="二" [103]="三" [104]="四"
  [105]="五" [106]="六" [107]="七" [108]="八" [109]="九"
  [110]="十" [111]="二十" [112]="三十" [113]="四十" [114]="五十"
  [115]="分" [116]="现在时间是" [117]="点" [118]="您好"
)

for n in "${!words[@]}"; do
  espeak-ng -v cmn -s 150 -w "$work/$n.wav" "${words[$n]}"
  # Trim the voice's leading and trailing silence, keep a short pause after
  # each word so the clips, played back to back, read as one sentence.
  sox "$work/$n.wav" -r 11025 -c 1 -b 8 -e unsigned-integer "$out/$n.wav" gain -n -1 \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse pad 0 0.08
done
