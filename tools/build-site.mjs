// Assembles the site exactly as the executable will carry it:
// index.html with the bundled modules inlined, the help documents (help.html in
// French, help-en.html in English), and media/.
//
//   node tools/build-site.mjs <output-folder>
import { build } from 'esbuild';
import { cp, mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const SRC = path.join(ROOT, 'src');
const STYLE_MARKER = '<!-- STYLE -->';
const SCRIPT_MARKER = '<!-- SCRIPT -->';
const HELP_DOCUMENTS = ['help.html', 'help-en.html'];

async function bundlePage() {
  const result = await build({
    entryPoints: [path.join(SRC, 'main.js')],
    bundle: true,
    format: 'iife',
    target: 'safari16',
    minify: true,
    write: false,
    outdir: 'out',
    // Pictures stay separate assets of the store; the style sheet names them by path.
    external: ['media/*'],
    logLevel: 'warning',
  });
  const pick = (ext) =>
    result.outputFiles
      .filter((file) => file.path.endsWith(ext))
      .map((file) => file.text)
      .join('\n');
  return { script: pick('.js'), style: pick('.css') };
}

// A replacement function keeps "$&"-like sequences of the bundle literal.
function inline(template, marker, content) {
  if (!template.includes(marker)) throw new Error(`index.html lacks the marker ${marker}`);
  return template.replace(marker, () => content);
}

async function main() {
  const out = process.argv[2];
  if (!out) {
    console.error('usage: node tools/build-site.mjs <output-folder>');
    process.exit(2);
  }
  const { script, style } = await bundlePage();
  // A closing tag inside the bundle would end the inline element early.
  const safeScript = script.replace(/<\/script/gi, '<\\/script');
  const safeStyle = style.replace(/<\/style/gi, '<\\/style');

  let page = await readFile(path.join(SRC, 'index.html'), 'utf8');
  page = inline(page, STYLE_MARKER, `<style>\n${safeStyle}</style>`);
  page = inline(page, SCRIPT_MARKER, `<script>\n${safeScript}</script>`);

  await rm(out, { recursive: true, force: true });
  await mkdir(out, { recursive: true });
  await writeFile(path.join(out, 'index.html'), page);
  for (const help of HELP_DOCUMENTS) await cp(path.join(SRC, help), path.join(out, help));
  await cp(path.join(SRC, 'media'), path.join(out, 'media'), { recursive: true });
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
