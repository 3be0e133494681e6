// The archives of closed years that a period on show reaches: read once
// and kept while the page runs (an archive never changes). A page asks for
// the archives of its period; until they are read it shows what it has and
// is drawn again once they are in.

import { toast } from '../core/dom.js';
import { errText } from '../core/helpers.js';
import { state } from '../model/document.js';
import { closedYears } from '../model/years.js';
import { readArchive } from '../storage/archives.js';
import { renderPage } from './frame.js';

const read = new Map();
const reading = new Set();

// The closed years a period (either bound may be empty) reaches.
function yearsReached(from, to) {
  return closedYears(state()).filter((y) => y.archive && (!to || y.from <= to) && (!from || y.to >= from));
}

// The archives of the period, when all of them are read; else null, and
// the page is drawn again once they are.
export function archivesFor(from, to) {
  const years = yearsReached(from, to);
  const missing = years.filter((y) => !read.has(y.archive));
  if (!missing.length) return years.map((y) => read.get(y.archive));
  for (const year of missing) {
    if (reading.has(year.archive)) continue;
    reading.add(year.archive);
    readArchive(year.archive).then((doc) => {
      read.set(year.archive, doc);
      reading.delete(year.archive);
      if (!reading.size) renderPage();
    }, (error) => {
      reading.delete(year.archive);
      read.set(year.archive, {});
      toast(`বন্ধ বছরের আর্কাইভ পড়া যায়নি: ${errText(error)}`, true);
      if (!reading.size) renderPage();
    });
  }
  return null;
}

export const ARCHIVE_WAIT = '<div class="empty">বন্ধ বছরের আর্কাইভ থেকে হিসাব পড়া হচ্ছে…</div>';
