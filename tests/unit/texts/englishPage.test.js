// The page in English, view by view, in every state of the scenarios: no word of it is
// French (the Latin names of notes only where the Latin notation is shown), and a page
// switched to English in that state reads as one that was English from its launch.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, pageTexts } from './renderedPage.js';
import { SCENARIOS, scenarioState } from './scenarios.js';
import { frenchWordsIn } from './frenchWords.js';

// The texts of the page drawn in each of `languages` in turn, the state the same but for it.
async function textsAfter(scenario, ...languages) {
  const page = await openPage();
  for (const language of languages) page.render(scenarioState(scenario, language));
  const texts = pageTexts(page.document);
  const lang = page.document.documentElement.lang;
  const guide = page.document.getElementById('helpFrame').getAttribute('src');
  await page.close();
  return { texts, lang, guide };
}

describe('the page in English', () => {
  for (const [name, scenario] of Object.entries(SCENARIOS)) {
    it(`has no French: ${name}`, async () => {
      const latinNames = scenarioState(scenario, 'en').notation !== 'anglo';
      const { texts, lang } = await textsAfter(scenario, 'en');
      assert.equal(lang, 'en');
      const french = texts.filter((line) => frenchWordsIn(line.slice(line.indexOf(': ') + 2), { latinNames }).length > 0);
      assert.deepEqual(french, []);
    });

    it(`reads the same switched from French: ${name}`, async () => {
      assert.deepEqual(await textsAfter(scenario, 'fr', 'en'), await textsAfter(scenario, 'en'));
    });
  }

  it('shows the English guide in the help panel', async () => {
    assert.equal((await textsAfter(SCENARIOS['help open'], 'en')).guide, 'help-en.html');
  });
});
