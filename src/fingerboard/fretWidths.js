// Width in pixels of each fret's column of the grid, open strings first; the
// columns fill the 1100-pixel fingerboard and follow the fret spacing of the
// neck pictures.
export const FRET_WIDTHS = Object.freeze([
  40, 92, 87, 82, 77, 73, 69, 65, 62, 58, 54, 52, 49, 46, 43, 41, 39, 37, 34,
]);
