#!/usr/bin/env bash
# Installs the built bundle into ~/.vst3 and renders the demo (input made by the renderer) into out/.
# Usage: scripts/install-and-demo.sh <build dir>
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/install-and-demo.sh <build dir>}
bundle="$build/Vantor Tavine.vst3"
render="$build/tools/vt-render"
[ -f "$bundle/Contents/x86_64-linux/Vantor Tavine.so" ] || { echo "no bundle in $build: build first" >&2; exit 1; }
[ -x "$render" ] || { echo "no renderer in $build: build first" >&2; exit 1; }

# Install: copy beside the old bundle, then swap, so a host never sees half a bundle.
target="$HOME/.vst3"
mkdir -p "$target"
rm -rf "$target/.Vantor Tavine.vst3.new"
cp -R "$bundle" "$target/.Vantor Tavine.vst3.new"
rm -rf "$target/Vantor Tavine.vst3"
mv "$target/.Vantor Tavine.vst3.new" "$target/Vantor Tavine.vst3"
echo "installed $target/Vantor Tavine.vst3"

# Demo renders through the installed bundle. Delay Time is ms / 9600; Processing Mode 0, 1/3, 2/3, 1 are
# "Clean", "Legacy", "Lims", "Full".
mkdir -p out
"$render" --make-demo-input out/demo-input.wav
demo() {
  local name=$1; shift
  "$render" --bundle "$target/Vantor Tavine.vst3" --tail 3 "$@" out/demo-input.wav "out/demo-$name.wav"
  echo "rendered out/demo-$name.wav"
}
demo clean-dotted-eighth --set "Processing Mode=0" --set "Delay Time=0.0390625" --set "Feedback=0.45" --set "Mix=0.4"
demo legacy-slapback     --set "Processing Mode=0.3333333333333333" --set "Delay Time=0.0125" --set "Feedback=0.2"
demo lims-modulated      --set "Processing Mode=0.6666666666666666" --set "Delay Time=0.03125" --set "Feedback=0.5" \
                         --set "Depth=0.35" --set "LFO Rate=0.4"
demo full-long-repeats   --set "Processing Mode=1" --set "Delay Time=0.0625" --set "Feedback=0.7" --set "Hi Cut=1" \
                         --set "Mix=0.45" --64
demo preset-light-flanger --preset "light flanger"
demo preset-classic-echo  --preset "Classic 1:8 Echo"
demo preset-reverse-twist --preset "1-4 Reverse Twister"
demo preset-worn-tape     --preset "Worn Tape"

# The picture of the product: the front panel assembled from its artwork, with every image beside it.
"$build/tools/vt_artgen" --sheet "$build/gui/resources/artwork" out/artwork-sheet.png
echo "wrote out/artwork-sheet.png"
# The product editor with a factory preset, headless: out/editor.png and its compact and About views.
"$build/tools/vt_editorshot" out
