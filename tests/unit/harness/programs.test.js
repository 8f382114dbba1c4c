import assert from 'node:assert/strict';
import { test } from 'node:test';

import { requireProgram, runProgram, spawnProgram } from '../../e2e/programs.js';

test('a missing program is named, with the Debian package that brings it when known', async () => {
  const cases = [
    { name: 'import', searchPath: '/nonexistent', message: 'program import is missing (Debian package imagemagick)' },
    { name: 'xdotool', searchPath: '', message: 'program xdotool is missing (Debian package xdotool)' },
    { name: 'toquelin-no-such-tool', searchPath: undefined, message: 'program toquelin-no-such-tool is missing' },
    { name: '/nonexistent/build/toquelin', searchPath: undefined, message: 'program /nonexistent/build/toquelin is missing' },
  ];
  for (const { name, searchPath, message } of cases) {
    assert.throws(() => requireProgram(name, searchPath), { message }, name);
    const env = searchPath === undefined ? undefined : { PATH: searchPath };
    await assert.rejects(runProgram(name, [], { env }), { message }, name);
    assert.throws(() => spawnProgram(name, [], { env }), { message }, name);
  }
});

test('a program that is there runs and gives its output', async () => {
  assert.doesNotThrow(() => requireProgram('sh'));
  assert.doesNotThrow(() => requireProgram('/bin/sh'));
  const { stdout } = await runProgram('sh', ['-c', 'echo found']);
  assert.equal(stdout, 'found\n');
});
