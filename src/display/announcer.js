// The live region a screen reader reads aloud without the focus moving. The
// platform announces an element added to the region, never a change of the
// text inside one, so each new message is a new element, in place of the one
// before: the region holds one message at a time, and each is said once.
import './announcer.css';
import { announcementText } from './announcementTexts.js';
import { whenSliceChanges } from './whenSliceChanges.js';

export function createAnnouncer(document) {
  const region = document.getElementById('announcer');
  let lastKey = null;

  // `announcement`: what to say (practice/announcements.js), or null for
  // nothing. A key equal (===) to the last one announced is the same message,
  // whatever its text now (a notation change renames it, and says nothing).
  function render({ announcement, notation }) {
    if (announcement === null) {
      region.replaceChildren();
      return;
    }
    if (announcement.key === lastKey) return;
    lastKey = announcement.key;
    const message = document.createElement('p');
    message.textContent = announcementText(announcement, notation);
    region.replaceChildren(message);
  }

  return { render: whenSliceChanges(render) };
}
