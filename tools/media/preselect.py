"""The help document's picture of the preset list: a closed drop-down reading "Pré-sélections"."""

from canvas import linearGradient, newCanvas, roundedRectangle, savePng, setColour

PRESELECT_SIZE = (161, 41)
LABEL = 'Pré-sélections'


def drawPreselect(folder):
    surface, context = newCanvas(*PRESELECT_SIZE)
    width, height = PRESELECT_SIZE
    roundedRectangle(context, 1.5, 2.5, width - 3, height - 4, 6)
    setColour(context, '#000000', 0.12)
    context.fill()
    roundedRectangle(context, 1.5, 1.5, width - 3, height - 4, 6)
    context.set_source(linearGradient(0, 1.5, 0, height - 2.5, [(0.0, '#ffffff'), (1.0, '#f1f1ef')]))
    context.fill_preserve()
    context.set_line_width(2)
    setColour(context, '#c4c4c4')
    context.stroke()
    context.select_font_face('DejaVu Sans')
    context.set_font_size(15.5)
    extents = context.text_extents(LABEL)
    context.move_to(11, height / 2 - 1 - extents.y_bearing - extents.height / 2)
    setColour(context, '#222222')
    context.show_text(LABEL)
    drawChevron(context, width - 18, height / 2 - 1)
    savePng(surface, folder, 'preselect.png')


def drawChevron(context, x, y):
    context.move_to(x - 5.5, y - 2.5)
    context.line_to(x, y + 3)
    context.line_to(x + 5.5, y - 2.5)
    context.set_line_width(2.2)
    setColour(context, '#444444')
    context.stroke()
