// What the screen shows, for end-to-end tests that compare two windows by their
// pixels. The X server is read directly: a web view's own snapshot may leave
// out pictures it has not decoded yet, while the screen shows what a user sees.
// On a busy machine the screen can lag seconds behind the page.
import { windowGeometry } from './harness.js';
import { runProgram as run } from './programs.js';

// Per colour channel, out of 255: room for the dithering of gradients.
const CHANNEL_TOLERANCE = 12;

// The top left corner, on the screen, of the web view that fills the bottom
// `viewHeight` pixels of window `windowId` (a menu bar may sit above it).
export async function windowViewOrigin(display, windowId, viewHeight) {
  const { x, y, height } = await windowGeometry(display, windowId);
  return { x, y: y + height - viewHeight };
}

// The region's pixels as 8-bit RGB triplets, row after row.
export async function captureRegion(display, { x, y, width, height }) {
  const crop = `${Math.round(width)}x${Math.round(height)}+${Math.round(x)}+${Math.round(y)}`;
  const { stdout } = await run('import', ['-window', 'root', '-crop', crop, '-depth', '8', 'rgb:-'], {
    env: { ...process.env, DISPLAY: display },
    encoding: 'buffer',
    maxBuffer: 64 * 1024 * 1024,
  });
  return { width: Math.round(width), height: Math.round(height), pixels: stdout };
}

// Moves a top-level window so that its top left corner is at (x, y).
export async function moveWindow(display, windowId, x, y) {
  await run('xdotool', ['windowmove', '--sync', windowId, String(x), String(y)], {
    env: { ...process.env, DISPLAY: display },
  });
}

// How many different colours the capture holds: one for a blank window.
export function colourCount({ pixels }) {
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 3) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
  return colours.size;
}

// The share of pixels, 0 to 1, that differ between two captures of one size.
export function differingPixelShare(a, b) {
  if (a.width !== b.width || a.height !== b.height) throw new Error('captures of different sizes');
  let differing = 0;
  for (let i = 0; i < a.pixels.length; i += 3) {
    for (let channel = 0; channel < 3; channel++) {
      if (Math.abs(a.pixels[i + channel] - b.pixels[i + channel]) > CHANNEL_TOLERANCE) {
        differing += 1;
        break;
      }
    }
  }
  return differing / (a.width * a.height);
}
