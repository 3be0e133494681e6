// Deleting a record, and archiving one that the books still need instead.
// `archived: true` on a customer, supplier, product or store hides it from
// its list (unless the list's switch shows it) and from the forms' choosers;
// it stays in every figure, report, ledger and return. One click on its row
// brings it back, without the field, as it was.

import { numText } from '../core/digits.js';
import { $, toast } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { state } from '../model/document.js';
import { isArchived, recordWithId, upsert } from '../model/records.js';
import { deleteRefusal, recordName } from '../model/removal.js';
import { commitAndShow } from './dialog.js';
import { renderPage } from './frame.js';
import { bindRowButtons } from './markup.js';

// What a refused delete offers instead.
const ARCHIVE_INSTEAD = 'এর বদলে আর্কাইভ করবেন? আর্কাইভ করা তথ্য তালিকা ও ফর্মের পছন্দ থেকে সরে যায়, ' +
  'কিন্তু সব হিসাব, রিপোর্ট, খতিয়ান ও ফেরতে থেকে যায়; তালিকার "আর্কাইভ করা দেখান" থেকে যেকোনো সময় ফেরত আনা যায়।';

// Deletes every record of `key` with this id, after asking by its name. A
// record that the books still need is not deleted (see deleteRefusal): the
// question says why and offers to archive it instead; an archived one gets
// the reason in an error toast. A failed save keeps the record and shows the
// error.
export async function del(key, id) {
  const record = recordWithId(key, id);
  if (!record) return;
  const refusal = deleteRefusal(key, record);
  if (refusal && isArchived(record)) toast(refusal, true);
  else if (refusal && confirm(`${refusal}\n${ARCHIVE_INSTEAD}`)) await setArchived(key, id, true);
  if (refusal) return;
  if (!confirm(`${recordName(key, record)} — মুছবেন?`)) return;
  await commitAndShow(() => {
    const current = recordWithId(key, id);
    const kept = current && deleteRefusal(key, current);
    if (kept) throw new Error(kept);
    state()[key] = state()[key].filter((r) => !(r && r.id === id));
  }, 'মুছে ফেলা হয়েছে');
}

// The list keys whose page shows the archived records too.
const archivedShown = new Set();

// The records a list page shows (from `list`, the page's order of `key`):
// all but the archived, unless the page's switch shows them.
export function listedRecords(key, list = state()[key]) {
  return archivedShown.has(key) ? list : list.filter((r) => !isArchived(r));
}

// The switch in the page head that shows the list's archived records, with
// their count; left out while the list has none and it is off.
export function archiveSwitch(key) {
  const count = state()[key].filter(isArchived).length;
  const on = archivedShown.has(key);
  if (!count && !on) return '';
  return `<button type="button" class="secondary" data-archive-switch aria-pressed="${on}">` +
    `আর্কাইভ করা দেখান (${numText(count)})</button>`;
}

// The tag beside an archived record's name.
export function archivedTag(record) {
  return isArchived(record) ? ' <span class="tag warn">আর্কাইভ</span>' : '';
}

// The button of an archived record's row that brings it back (before the
// delete button); none on any other row.
export function unarchiveButton(record) {
  return isArchived(record) ? `<button type="button" class="secondary" data-unarchive="${esc(record.id)}">ফেরত আনুন</button> ` : '';
}

// Binds a list page's switch (in the page head) and its rows' buttons that
// bring archived records back.
export function bindArchive(el, key) {
  const button = $('#pageActions [data-archive-switch]');
  if (button) {
    button.onclick = () => {
      if (archivedShown.has(key)) archivedShown.delete(key);
      else archivedShown.add(key);
      renderPage();
    };
  }
  bindRowButtons(el, 'unarchive', (id) => setArchived(key, id, false));
}

// Archives the record of `key` with this id, or brings it back; nothing is asked.
async function setArchived(key, id, archived) {
  const record = recordWithId(key, id);
  if (!record) return;
  const name = recordName(key, record);
  await commitAndShow(() => {
    const current = recordWithId(key, id);
    if (!current) throw new Error('তথ্যটি আর পাওয়া যায়নি');
    const changed = { ...current };
    if (archived) changed.archived = true;
    else delete changed.archived;
    upsert(key, changed);
  }, archived ? `${name} আর্কাইভ হয়েছে` : `${name} আবার তালিকায় এসেছে`);
}
