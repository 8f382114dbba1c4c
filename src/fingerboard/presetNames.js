// A preset as the list names it. Every preset is of natural notes: on the strings it
// names, or in a position of the neck.
export function presetLabel(texts, { name }) {
  return name.strings ? texts.presetNaturalsOn(name.strings) : texts.presetNaturalsIn(name.position);
}
