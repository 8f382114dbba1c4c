"""Colours of the pictures: the warm orange and yellow of the screen, plus the fixed staff inks."""

STAFF_BLUE = '#312783'
CLEF_GREY = '#706f6f'
NOTE_BROWN = '#a34616'

ORANGE = '#ff9800'
DEEP_ORANGE = '#f57c00'
BURNT_ORANGE = '#d2691e'
AMBER = '#ffc557'
PALE_YELLOW = '#fff9c4'
CREAM = '#fffaf0'

BROWN = '#985e06'
DARK_BROWN = '#5b3410'
INK_BROWN = '#3e2410'

LEAF_GREEN = '#4f9a2f'
DARK_LEAF_GREEN = '#2f6b1c'
GEAR_BLUE = '#3d7cc9'
DARK_GEAR_BLUE = '#1f4f8f'
RECORD_RED = '#e53935'
STRIKE_RED = '#a31515'

STEEL_LIGHT = '#f4f4f2'

# Gradient stops across a rosewood neck, for the small necks of the buttons and the icon.
NECK_WOOD = [(0.0, '#6b3b1f'), (0.5, '#8a5230'), (1.0, '#5e331b')]
