// What the catalogs share to write their texts: a list with its last item joined by the
// language's "and", and a number with its decimal separator.

// ["(4)", "(5)", "(6)"] with "et" → "(4), (5) et (6)".
export function listed(items, and) {
  if (items.length < 2) return items.join('');
  return `${items.slice(0, -1).join(', ')} ${and} ${items.at(-1)}`;
}

// 1.849 with one digit and "," → "1,8"; a whole number keeps no decimals unless asked.
export const decimal = (value, separator, digits = null) =>
  (digits === null ? String(value) : value.toFixed(digits)).replace('.', separator);
