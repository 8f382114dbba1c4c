// ESLint's recommended rules for the page, the build tools, the benchmarks and the tests.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    files: ['src/**/*.js'],
    languageOptions: { globals: globals.browser },
    // A function that needs more than a screen does more than one thing.
    rules: { 'max-lines-per-function': ['error', { max: 80 }] },
  },
  {
    // The end-to-end tests also send functions to run inside the page.
    files: ['tools/**/*.{js,mjs}', 'bench/**/*.{js,mjs}', 'tests/**/*.js', '*.config.js', '.dependency-cruiser.cjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
