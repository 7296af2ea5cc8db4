#!/usr/bin/env bash
# Makes every clip of assets/Sounds/ (or of the folder given) with SoX. All are in C major, so any two can overlap.
# Those that are heard all the time are short and quiet; fanfares are kept for what is rare.
set -euo pipefail

here=$(dirname "$0")
output=${1:-$here/../../assets/Sounds}
source "$here/studio.sh"
mkdir -p "$output"

# Buttons.

at 0 1 pop G4 G6; at 0.004 0.35 marimba G5 0.3
clip Button2 0.16 10 -19

at 0 1 pop E4 E6; at 0.004 0.35 marimba E5 0.3
clip button 0.16 10 -19

run 0 0.09 1 marimba "E4 C4" 0.8; run 0 0.09 0.25 wood "E5 C5"
clip ui_decline 0.32 10 -18

# The board.

run 0 0.1 0.8 wood "C5 G4 E5 A4 D5 G4 C5 E4 A4 D5 G4 E5" 0.35
run 0.04 0.15 0.45 wood "G5 D5 A5 E5 C6 G5 D5 A5"
run 0.01 0.2 0.5 marimba "C4 G3 E4 A3 D4 G3" 0.5
loop icon_drop_1 1.2 15 -22

at 0 0.7 whoosh 500 2400 0.2; at 0 1 pop C5 C6
clip Short_Whoosh_1 0.26 10 -16

at 0 0.9 pop C4 C6; run 0.02 0.055 0.8 bell "G5 C6 E6" 1; at 0.19 0.25 glass G6 0.8
clip Appear_01 0.6 35 -12

at 0 1 glass G6 0.45; at 0 0.4 marimba G5 0.25
clip Counter_one_shot 0.22 20 -22

at 0 1 wood A5 0.6; at 0 0.6 wood A4 0.7; at 0.2 0.45 wood E5
clip Clock 0.34 15 -19

run 0 0.07 0.6 bell "A5 E5 A5 E5 A5 E5" 0.6; chord 0.44 0.7 bell "A4 C5 E5"; at 0.44 0.8 marimba A3
clip ClockEnd 1.25 35 -15

# Boosters and the tutorial.

at 0 0.35 glide C4 C6 0.5; at 0 0.2 glide G4 G6 0.5; at 0 0.6 whoosh 300 3500 0.55
at 0.46 1.2 drum G3 C2 0.5; run 0.46 0.045 0.5 bell "C5 G5 C6 E6 G6" 1.4
clip areablaster_bonus 1.3 45 -14

at 0 0.55 whoosh 6000 1500 0.8; run 0 0.06 0.5 glass "E7 D7 A6 G6 E6 D6 A5" 1.6; chord 0.42 0.4 bell "A4 E5"
clip activate_bonus 1.35 65 -15

at 0 0.5 whoosh 800 4500 0.22; at 0 0.4 glide G4 G6 0.16; chord 0.13 0.6 bell "C5 G5 E6" 1.5; at 0.13 0.8 drum C4 C3 0.3
clip blaster 0.85 40 -14

run 0 0.045 0.7 harp "C5 E5 G5 A5 C6" 1; at 0.23 0.35 glass E6
clip create_bonus 0.75 40 -16

run 0 0.11 1 bell "G5 C6" 1.4; run 0 0.11 0.45 marimba "E5 G5"
clip Correct 0.75 35 -15

# Coins and stars.

run 0 0.065 0.7 coin "C6 G6 E6 A6 D6 G6 E6 C7 G6 D7 A6 E7 C7" 0.4
run 0.03 0.11 0.25 coin "G7 E7 C7 G7 D7 A7 E7" 0.25; chord 0.86 0.4 bell "C6 G6 C7" 1
clip "Coin Fountain" 1.35 30 -18

at 0 0.7 coin G6 0.3; at 0.065 1 coin C7 0.8
clip "Pick Coin 3" 0.45 25 -19

at 0 1 wood E5; at 0.01 0.4 coin E6 0.25
clip "Button Click" 0.16 10 -20

at 0 0.4 whoosh 500 2500 0.3; run 0.05 0.08 0.7 marimba "G4 C5 E5"; run 0.29 0.05 0.5 bell "G5 D6 G6" 1.4
clip "Sound -008" 1 45 -16

at 0 0.3 whoosh 1200 6000 0.7; run 0 0.055 0.5 glass "C6 D6 E6 G6 A6 C7 D7 E7 G7" 0.9; run 0 0.11 0.35 harp "C5 E5 G5 C6"
clip "Sound -009" 1.1 55 -17

# Popups and rewards.

at 0 0.5 whoosh 500 2600 0.24; run 0.08 0.07 0.7 marimba "C5 G5" 0.7; at 0.15 0.2 glass G6 0.7
clip open_popup 0.55 30 -17

run 0 0.09 0.7 bell "E6 C6 G6" 1.4; at 0 0.5 marimba C5; run 0.3 0.06 0.2 coin "C7 E7"
clip open_shop 0.9 40 -17

run 0 0.09 0.7 marimba "G4 C5 E5"; run 0 0.09 0.4 bell "G5 C6 E6" 0.8
chord 0.29 0.5 bell "C5 G5 E6 G6" 2.4; at 0.29 0.7 harp C4
clip "Achievement 2" 1.4 50 -14

run 0 0.05 0.5 harp "F4 A4 C5 F5 A5"; run 0.28 0.05 0.5 harp "G4 B4 D5 G5 B5"
chord 0.58 0.5 bell "C5 G5 C6 E6" 2.4; run 0.7 0.07 0.15 glass "G6 C7 E7"
clip "Achievement 3" 1.7 55 -14

run 0 0.16 0.7 bell "G5 C6 E6 D6 C6 D6 C6" 1.8; run 0 0.48 0.5 harp "C4 G3 C4"; chord 0.96 0.35 bell "E5 G5"
run 0 0.08 0.1 coin "G7 A7 E7 A7 G7 A7 E7 A7 G7 A7 E7 A7 G7 A7" 0.25
run 0.013 0.08 0.08 coin "C8 D8 C8 B7 C8 D8 C8 B7 C8 D8 C8 B7 C8 D8" 0.2
clip christmas 2 50 -15

at 0 0.9 wood G3; at 0.07 0.7 wood C4; at 0.08 0.4 whoosh 500 5000 0.45
run 0.14 0.04 0.45 harp "C5 E5 G5 C6 E6"; chord 0.36 0.4 bell "G5 C6 E6 G6" 2.2; run 0.5 0.08 0.15 glass "C7 G7 E7"
clip Decide 1.5 55 -14

at 0 0.3 glide C4 C6 0.3; run 0.06 0.06 0.7 marimba "C5 E5 G5"; chord 0.26 0.55 bell "G5 C6 E6" 1.6
clip "Update Cut" 1 40 -14

run 0 0.1 0.7 horn "G4 C5 E5" 0.14; chord 0.32 0.55 horn "C4 E4 C5 G5" 0.9; at 0.32 1 drum C3 G2 0.6
run 0.32 0.06 0.35 bell "C6 E6 G6 C7" 1.6
clip sound_active_pass 1.6 55 -14

# The end of a level.

run 0 0.11 0.8 horn "G4 C5 E5" 0.15; run 0 0.11 0.4 marimba "G4 C5 E5"
chord 0.34 0.55 horn "F4 C5 F5" 0.26; chord 0.62 0.55 horn "G4 B4 D5 G5" 0.26; run 0.34 0.28 0.8 harp "F3 G3"
chord 0.9 0.55 horn "C4 G4 E5 C6" 1.25; at 0.9 1.3 drum C3 G2 0.8; at 0.55 0.25 whoosh 2000 7000 0.7
run 0.9 0.07 0.35 bell "C6 E6 G6 C7 G6 C7" 2
clip "Win Orchestral" 2.6 60 -13

run 0 0.28 0.7 horn "E4 D4 C4" 0.32; run 0 0.28 0.45 harp "E5 D5 C5"; run 0 0.28 0.35 horn "C4 B3 A3" 0.32
chord 0.86 0.5 horn "A2 E3 A3 C4" 1.1; chord 0.86 0.4 harp "A4 E4" 2.4
clip "Lose Orchestral" 2.2 55 -15

run 0 0.15 0.8 marimba "E5 C5 A4"; chord 0.47 0.6 marimba "F4 A3" 1.6; at 0.47 0.3 bell D5
clip GameOver 1.2 40 -16

# Music: one tune for home and one for play.

run 0 0.3 0.6 marimba "E5 . G5 E5 D5 . C5 . C5 . E5 C5 A4 . . G4 A4 . C5 D5 F5 . E5 . D5 . G4 B4 D5 . . ." 1.2
run 0 0.6 0.35 harp "C3 G3 E4 G3 A2 E3 C4 E3 F2 C3 A3 C3 G2 D3 B3 D3" 3
run 1.2 2.4 0.1 bell "G6 E6 A6 G6"
loop MusicBG1 9.6 50 -19

run 0 0.25 0.5 harp "G5 E5 . G5 A5 . G5 . F5 C5 . F5 A5 . F5 . E5 C5 . E5 G5 . E5 . D5 B4 . D5 G5 F5 E5 D5" 1
run 0 0.5 0.6 marimba "C3 G3 C3 G3 F3 C4 F3 C4 A3 E3 A3 E3 G3 D3 G3 B3"
run 0.25 0.5 0.12 wood "C6 G5 C6 G5 C6 G5 C6 G5 C6 G5 C6 G5 C6 G5 C6 G5"
loop MusicBG2 8 35 -19
