// The live region a screen reader reads aloud without the focus moving. The
// platform announces an element added to the region, never a change of the
// text inside one, so each new message is a new element, in place of the one
// before: the region holds one message at a time, and each is said once.
import './announcer.css';
import { textsOf } from '../texts/catalog.js';
import { announcementText } from './announcementTexts.js';
import { whenSliceChanges } from './whenSliceChanges.js';

export function createAnnouncer(document) {
  const region = document.getElementById('announcer');
  let last = { key: null, language: null };

  // `announcement`: what to say (practice/announcements.js), or null for
  // nothing. A key equal (===) to the last one announced is the same message,
  // whatever its text now (a notation change renames it, and says nothing); a
  // language switch rewrites it where it stands, which says nothing either.
  function render({ announcement, notation, language }) {
    if (announcement === null) {
      region.replaceChildren();
      return;
    }
    const text = () => announcementText(textsOf(language), announcement, notation);
    if (announcement.key === last.key) {
      const shown = region.children[0];
      if (language !== last.language && shown) shown.textContent = text();
      last = { key: announcement.key, language };
      return;
    }
    last = { key: announcement.key, language };
    const message = document.createElement('p');
    message.textContent = text();
    region.replaceChildren(message);
  }

  return { render: whenSliceChanges(render) };
}
