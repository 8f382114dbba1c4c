import { test } from 'node:test';
import assert from 'node:assert/strict';
import { panelDisplays } from '../../../src/practice/rules/panels.js';

test('right-hand panel parts for every mode and microphone state', () => {
  const cases = [
    ['libre', false, { containerA2: 'none', gameStatus: 'flex', scoreTable: 'none', microSettings: 'none' }],
    ['libre', true, { containerA2: 'flex', gameStatus: 'none', scoreTable: 'none', microSettings: 'block' }],
    ['score', false, { containerA2: 'flex', gameStatus: 'flex', scoreTable: 'block', microSettings: 'none' }],
    ['score', true, { containerA2: 'flex', gameStatus: 'flex', scoreTable: 'block', microSettings: 'none' }],
  ];
  for (const [mode, micro, expected] of cases) {
    assert.deepEqual(panelDisplays(mode, micro), expected, `${mode}, micro ${micro}`);
  }
});
