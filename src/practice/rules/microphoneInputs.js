// The inputs the microphone may record from, as the shell lists them, and the one in use.

function isInput(input) {
  return (
    typeof input === 'object' &&
    input !== null &&
    typeof input.name === 'string' &&
    input.name !== '' &&
    typeof input.description === 'string' &&
    typeof input.isDefault === 'boolean'
  );
}

// What the shell said, kept as { name, description, isDefault } in its order; anything
// else it might hold is left out.
export function listedInputs(inputs) {
  if (!Array.isArray(inputs)) return [];
  return inputs.filter(isInput).map(({ name, description, isDefault }) => ({ name, description, isDefault }));
}

// The input chosen while it is listed, or '' for the sound server's default: the
// default's own entry, an input gone since, or none chosen.
export function inputInUse(inputs, chosen) {
  return inputs.some((input) => input.name === chosen && !input.isDefault) ? chosen : '';
}
