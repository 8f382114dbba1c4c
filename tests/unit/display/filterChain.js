// The one colour a CSS filter chain paints over an image's opaque pixels when
// the chain begins by turning it black, as the staff's colour classes do: each
// function as the Filter Effects Module Level 1 defines it, on sRGB values,
// clamped after each step. In the real window the staff's heads read back
// within 3 levels of 255 of what this gives.
const clamp = (value) => Math.min(1, Math.max(0, value));
const byMatrix = (matrix) => (rgb) => matrix.map((row) => clamp(row.reduce((sum, weight, index) => sum + weight * rgb[index], 0)));

const FUNCTIONS = {
  brightness: (amount) => (rgb) => rgb.map((value) => clamp(value * amount)),
  contrast: (amount) => (rgb) => rgb.map((value) => clamp((value - 0.5) * amount + 0.5)),
  invert: (amount) => (rgb) => rgb.map((value) => clamp(amount + value * (1 - 2 * amount))),
  saturate: (s) =>
    byMatrix([
      [0.213 + 0.787 * s, 0.715 - 0.715 * s, 0.072 - 0.072 * s],
      [0.213 - 0.213 * s, 0.715 + 0.285 * s, 0.072 - 0.072 * s],
      [0.213 - 0.213 * s, 0.715 - 0.715 * s, 0.072 + 0.928 * s],
    ]),
  sepia: (amount) => {
    const rest = 1 - Math.min(1, amount);
    return byMatrix([
      [0.393 + 0.607 * rest, 0.769 - 0.769 * rest, 0.189 - 0.189 * rest],
      [0.349 - 0.349 * rest, 0.686 + 0.314 * rest, 0.168 - 0.168 * rest],
      [0.272 - 0.272 * rest, 0.534 - 0.534 * rest, 0.131 + 0.869 * rest],
    ]);
  },
  'hue-rotate': (degrees) => {
    const cos = Math.cos((degrees * Math.PI) / 180);
    const sin = Math.sin((degrees * Math.PI) / 180);
    return byMatrix([
      [0.213 + cos * 0.787 - sin * 0.213, 0.715 - cos * 0.715 - sin * 0.715, 0.072 - cos * 0.072 + sin * 0.928],
      [0.213 - cos * 0.213 + sin * 0.143, 0.715 + cos * 0.285 + sin * 0.14, 0.072 - cos * 0.072 - sin * 0.283],
      [0.213 - cos * 0.213 - sin * 0.787, 0.715 - cos * 0.715 + sin * 0.715, 0.072 + cos * 0.928 + sin * 0.072],
    ]);
  },
};

// "brightness(0) … opacity(0.5)" → { rgb: [r, g, b] (0 to 255), alpha }.
export function filterChainColour(chain) {
  let rgb = [0, 0, 0];
  let alpha = 1;
  for (const [, name, number, unit] of chain.matchAll(/([a-z-]+)\(([\d.]+)(%|deg)?\)/g)) {
    const amount = unit === '%' ? Number(number) / 100 : Number(number);
    if (name === 'opacity') alpha *= amount;
    else if (FUNCTIONS[name]) rgb = FUNCTIONS[name](amount)(rgb);
    else throw new Error(`unknown filter function ${name}`);
  }
  return { rgb: rgb.map((value) => value * 255), alpha };
}
