// The page in French, view by view, in every state of the scenarios: each text a user reads
// or hears is the one the page has always shown, to the byte (the launch in full, every other
// state by what it adds to the launch and takes from it), and again once switched back from
// English. A French text changed on purpose
// is a change of tests/unit/texts/frenchPage.json, made by hand and reviewed as such.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { openPage, pageTexts, textsApart } from './renderedPage.js';
import { SCENARIOS, scenarioState } from './scenarios.js';

const EXPECTED = JSON.parse(readFileSync(new URL('frenchPage.json', import.meta.url), 'utf8'));

// The page's texts drawn in French, after `before` (another language) when given.
async function frenchTexts(scenario, before = null) {
  const page = await openPage();
  if (before) page.render(scenarioState(scenario, before));
  page.render(scenarioState(scenario, 'fr'));
  const texts = pageTexts(page.document);
  await page.close();
  return texts;
}

describe('the page in French', () => {
  it('lists the same states as its record', () => {
    assert.deepEqual(Object.keys(SCENARIOS), Object.keys(EXPECTED));
  });

  for (const [name, scenario] of Object.entries(SCENARIOS)) {
    it(`reads as it always has: ${name}`, async () => {
      const texts = await frenchTexts(scenario);
      assert.deepEqual(name === 'launch' ? texts : textsApart(texts, EXPECTED.launch), EXPECTED[name]);
    });

    it(`reads as it always has again after English: ${name}`, async () => {
      assert.deepEqual(await frenchTexts(scenario, 'en'), await frenchTexts(scenario));
    });
  }
});
