#!/usr/bin/env bash
# Draws the editor's tool bar pictures, the product picture and the bar background with
# ImageMagick into resources/share/icones/. Run it again after changing a picture here.
set -euo pipefail
out="$(cd "$(dirname "$0")/../../resources/share/icones" && pwd)"
FONT=DejaVu-Sans-Bold

# icon NAME BACKGROUND FOREGROUND LABEL [POINTSIZE]: a rounded tile with a short label.
icon() {
  convert -size 24x24 xc:none -fill "$2" -stroke '#00000060' -draw 'roundrectangle 1,1 22,22 4,4' \
    -fill "$3" -stroke none -font "$FONT" -pointsize "${5:-9}" -gravity center -annotate +0+0 "$4" \
    "$out/$1.png"
}

# Top bar: file and edit commands.
icon nouveau     '#ffffff' '#1b5e20' '+'  16
icon ouvrir      '#ffe082' '#5d4037' '⌂'  14
icon enregistrer '#90caf9' '#0d47a1' '▼'  12
icon options     '#cfd8dc' '#37474f' '⚙'  14
icon aide        '#fff59d' '#1a237e' '?'  15
icon annuler     '#e0e0e0' '#263238' '↶'  15
icon refaire     '#e0e0e0' '#263238' '↷'  15
icon couper      '#ffffff' '#b71c1c' '✂'  14
icon copier      '#ffffff' '#1565c0' '❐'  14
icon coller      '#d7ccc8' '#3e2723' '▤'  13
icon couleurs    '#ffffff' '#6a1b9a' '#'  14
icon verifier    '#c8e6c9' '#1b5e20' '✔'  14
# Left tag bar.
icon proprietes  '#e3f2fd' '#0d47a1' 'P'  13
icon commentaire '#eeeeee' '#616161' '<!'  9
icon lien        '#e0f2f1' '#00695c' '<a>'  8
icon image       '#f3e5f5' '#6a1b9a' 'img'  8
icon texte       '#fff3e0' '#e65100' 'Aa'  10
icon barre       '#eceff1' '#37474f' '—'  14
icon centrer     '#eceff1' '#37474f' '≡'  14
icon liste       '#eceff1' '#37474f' '•≡'  9
icon caracteres  '#fce4ec' '#880e4f' 'é'  14
icon retour      '#eceff1' '#37474f' '↵'  14
icon apercu      '#e8f5e9' '#1b5e20' '◉'  13
# Right tag bar.
icon ancre       '#e0f2f1' '#00695c' '#a'  9
icon multimedia  '#ede7f6' '#4527a0' '♪'  14
icon degrade     '#ffebee' '#c62828' 'A'   13
icon tableau     '#e3f2fd' '#0d47a1' '▦'  14
icon cadres      '#e3f2fd' '#0d47a1' '◫'  14
icon formulaire  '#fffde7' '#f57f17' '☐'  14
icon reactive    '#f3e5f5' '#6a1b9a' '◎'  14
icon style       '#e8eaf6' '#283593' 'css'  7
icon java        '#fff8e1' '#bf360c' 'J'   13
icon javascript  '#fffde7' '#827717' 'js'  10
icon perso       '#efebe9' '#4e342e' '★'  14

# Background under the tag bars and the top bar: a soft vertical gradient.
convert -size 8x8 xc:'#dde6f2' -stroke '#e9eff8' -draw 'line 0,7 7,0' "$out/fond_barre.png"
# The animation panel's picture.
convert -size 64x32 xc:black -fill '#4fc3f7' -font "$FONT" -pointsize 11 -gravity center \
  -annotate +0+0 'Tramelle' "$out/animation.png"
# The product picture of the splash window and the about box.
convert -size 360x140 gradient:'#0d2b52'-'#1e5aa8' \
  -fill white -font "$FONT" -pointsize 40 -gravity northwest -annotate +24+28 'Tramelle' \
  -fill '#bbdefb' -font DejaVu-Sans -pointsize 15 -annotate +26+86 'Éditeur HTML pour écrire vos pages' \
  -fill '#ffcc80' -font "$FONT" -pointsize 22 -gravity northeast -annotate +24+36 '</>' \
  "$out/tramelle.png"
