// The settings page, the automatic copies' card, backup and restore:
// renderSettings(el), backup() for #backupBtn, restoreBackup(event) for the
// change of #restoreInput. Settings save, reset and restore change the
// document through commit(), and check `ready` like every saving control.
// A failed save leaves the document as it was and says so in an error toast.

import { fmtDate, today } from '../core/dates.js';
import { BENGALI_DIGITS, numText } from '../core/digits.js';
import { $, toast } from '../core/dom.js';
import { errText, esc } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { billHeads } from '../model/bills.js';
import { COLLECTIONS, normalize, replaceState, state } from '../model/document.js';
import { demoBooks } from '../model/sample.js';
import { accountsCard, bindAccountsCard } from './accounts.js';
import { closedYears } from '../model/years.js';
import { bindImportCard, importCard } from './import.js';
import { INVOICE_LAYOUTS } from './invoice.js';
import { bindPeopleCard, peopleCard } from './people.js';
import { bindYearCloseCard, yearCloseCard } from './year-close.js';
import { IS_DESKTOP } from '../storage/api.js';
import { hasStoredBooks } from '../storage/store.js';
import { readArchive, writeArchive } from '../storage/archives.js';
import { listBackups, readBackup } from '../storage/copies.js';
import { parseBackupName } from '../storage/copy-names.js';
import { commitAndShow, field, modal } from '../ui/dialog.js';
import { applySettings, redrawStored, renderPage } from '../ui/frame.js';
import { bindRowButtons, downloadText, ledgerTable } from '../ui/markup.js';

// One labelled settings input. None is required; the limit keeps the
// browser's whole-number step.
function settingsInput(label, name, value, type, cls) {
  const id = `settings${name.charAt(0).toUpperCase()}${name.slice(1)}`;
  return `<div class="field${cls ? ` ${cls}` : ''}"><label for="${id}">${label}</label>` +
    `<input id="${id}" name="${name}" type="${type}" value="${esc(value)}"></div>`;
}

function renderSettings(el) {
  const s = state().settings;
  el.innerHTML = '<form id="settingsForm" class="card settings"><h3>সেটিংস</h3><div class="formgrid">' +
    settingsInput('প্রতিষ্ঠানের নাম', 'businessName', s.businessName, 'text', 'full') +
    settingsInput('ঠিকানা', 'address', s.address, 'text', 'full') +
    settingsInput('মালিক', 'owner', s.owner, 'text') +
    settingsInput('ফোন', 'phone', s.phone, 'text') +
    settingsInput('Low Stock সীমা (বক্স)', 'lowStock', s.lowStock, 'number') +
    '<div class="field"><label for="settingsInvoiceLayout">চালানের মাপ</label><select id="settingsInvoiceLayout" name="invoiceLayout">' +
    INVOICE_LAYOUTS.map(([value, label]) =>
      `<option value="${value}"${(s.invoiceLayout || 'a4') === value ? ' selected' : ''}>${label}</option>`).join('') +
    '</select></div>' +
    '<div class="full actionrow"><button class="primary" type="submit">সংরক্ষণ</button>' +
    '<button id="resetBtn" class="danger" type="button">ডেমো ডেটা রিসেট</button></div></div></form>' +
    accountsCard() + peopleCard() + yearCloseCard() + importCard() + backupCard();
  $('#settingsForm').onsubmit = (event) => {
    event.preventDefault();
    saveSettings(new FormData(event.target));
  };
  $('#resetBtn').onclick = () => resetToSample();
  bindAccountsCard(el);
  bindPeopleCard(el);
  bindYearCloseCard(el);
  bindImportCard(el);
  $('#emptyBooksBtn').onclick = () => startEmptyBooks();
  showBackupList();
}

// The settings from the form; an empty limit is 0. Other settings stay.
// The page is not redrawn (the form keeps what was typed) unless the change
// was saved on top of another window's.
async function saveSettings(data) {
  await commitAndShow(() => {
    Object.assign(state().settings, {
      businessName: data.get('businessName'),
      address: data.get('address'),
      owner: data.get('owner'),
      phone: data.get('phone'),
      lowStock: num(data.get('lowStock')),
      invoiceLayout: data.get('invoiceLayout') === 'receipt' ? 'receipt' : 'a4',
    });
  }, 'সেটিংস সংরক্ষণ হয়েছে', {
    after: (merged) => {
      applySettings();
      if (merged) renderPage();
      if ($('#backupList')) showBackupList();
    },
  });
}

async function resetToSample() {
  if (!confirm('সব Local data মুছে ডেমো ডেটা ফেরত আনবেন?')) return;
  await commitAndShow(() => {
    replaceState(demoBooks());
  }, 'ডেমো ডেটা রিসেট হয়েছে', { commit: { restore: true }, after: redrawStored });
}

const RESTORED_FROM_FILE = 'রিস্টোর সম্পন্ন। আগের খাতা "স্বয়ংক্রিয় ব্যাকআপ" থেকে ফেরত আনা যাবে';

// The card of automatic copies; showBackupList() fills its list.
function backupCard() {
  const where = IS_DESKTOP ? 'অ্যাপের ডেটা ফোল্ডারের backups ফোল্ডারে' : 'এই ব্রাউজারের ডেটাবেসে';
  return '<div id="backupCard" class="card settings"><h3>স্বয়ংক্রিয় ব্যাকআপ</h3>' +
    `<p class="muted">প্রতিদিনের প্রথম সংরক্ষণের আগে, আর প্রতিটি রিস্টোর বা নতুন খাতার আগে, খাতার একটি কপি ${where} ` +
    'রাখা হয়। শেষ ৩০ দিনের কপি থাকে; তার আগের ১২ মাসের প্রতি মাসের শেষ কপিও থাকে।</p>' +
    '<div id="backupList"><div class="empty">লোড হচ্ছে…</div></div>' +
    '<div class="actionrow"><button id="emptyBooksBtn" class="danger" type="button">খালি খাতা শুরু করুন</button></div></div>';
}

// A copy's date (YYYY-MM-DD, or with THH:MM:SS) in Bengali.
function backupDateText(date) {
  const [day, time] = String(date).split('T');
  const shown = time ? `${fmtDate(day)} ${time.slice(0, 5)}` : fmtDate(day);
  return shown.replace(/[0-9]/g, (d) => BENGALI_DIGITS[d]);
}

function sizeText(bytes) {
  const n = num(bytes);
  if (n < 1024) return `${numText(n)} বাইট`;
  if (n < 1048576) return `${numText(Math.round((n / 1024) * 10) / 10)} KB`;
  return `${numText(Math.round((n / 1048576) * 10) / 10)} MB`;
}

let backupListSeq = 0;

// Fills the card's list, newest copy first, each with its restore button.
async function showBackupList() {
  const seq = ++backupListSeq;
  let html;
  try {
    const copies = await listBackups();
    html = copies.length === 0
      ? '<div class="empty">এখনও কোনো কপি নেই</div>'
      : `<div class="tablewrap">${ledgerTable(['তারিখ', 'আকার', ''], copies.map((c) => {
        const when = esc(backupDateText(c.date));
        return `<tr><td>${when}</td><td>${esc(sizeText(c.bytes))}</td>` +
          `<td><button class="secondary" type="button" data-backup-name="${esc(c.name)}" ` +
          `aria-label="রিস্টোর: ${when}">রিস্টোর</button></td></tr>`;
      }).join(''))}</div>`;
  } catch (error) {
    html = `<div class="empty">কপির তালিকা পড়া যায়নি: ${esc(errText(error))}</div>`;
  }
  const el = $('#backupList');
  if (!el || seq !== backupListSeq) return;
  el.innerHTML = html;
  bindRowButtons(el, 'backup-name', (name) => restoreFromCopy(name));
}

// Counts of a document's sale and purchase bills (a bill of several items
// counts once), customers and products, and its newest sale's date ('' when none).
function booksSummary(doc) {
  const list = (key) => (doc && Array.isArray(doc[key]) ? doc[key] : []);
  const newest = list('sales').reduce((m, s) => (s && typeof s.date === 'string' && s.date > m ? s.date : m), '');
  return [billHeads(list('sales')).length, billHeads(list('purchases')).length, list('customers').length, list('fabrics').length, newest];
}

// What replaces what: the incoming books beside today's.
function replacementTable(heading, incoming) {
  const theirs = booksSummary(incoming);
  const ours = booksSummary(state());
  const shown = (values, i) => (i < 4 ? numText(values[i]) : fmtDate(values[i]) || '—');
  const rows = ['বিক্রয়', 'ক্রয়', 'গ্রাহক', 'পণ্য', 'সর্বশেষ বিক্রয়ের তারিখ'].map((label, i) =>
    `<tr><th scope="row">${label}</th><td>${shown(theirs, i)}</td><td>${shown(ours, i)}</td></tr>`).join('');
  return '<div class="full"><div class="tablewrap"><table><thead><tr><th></th>' +
    `<th scope="col">${heading}</th><th scope="col">আজকের খাতা</th></tr></thead><tbody>${rows}</tbody></table></div>` +
    `<p class="muted">${hasStoredBooks() ? 'আজকের খাতা "স্বয়ংক্রিয় ব্যাকআপ"-এ একটি কপি হিসেবে থেকে যাবে।'
      : 'এখনও কোনো খাতা সংরক্ষণ হয়নি: যা দেখা যাচ্ছে তা ডেমো ডেটা, তাই আজকের খাতার কোনো কপি থাকবে না।'}</p></div>`;
}

// Asks with the comparison first; on confirmation the books become
// `replacement()` in one wholesale save. Cancel changes nothing.
function replaceBooksAfterAsking(title, heading, preview, replacement, submitText, doneText) {
  modal(title, replacementTable(heading, preview), () => {
    replaceState(replacement());
    normalize();
  }, undefined, { submitText, commit: { restore: true }, after: redrawStored, doneText });
}

async function restoreFromCopy(name) {
  let doc;
  try {
    doc = await readBackup(name);
    if (!doc || typeof doc !== 'object' || Array.isArray(doc)) throw new Error('ব্যাকআপ কপি সঠিক নয়');
  } catch (error) {
    toast(errText(error), true);
    return;
  }
  const parsed = parseBackupName(name);
  const when = parsed ? backupDateText(parsed.time ? `${parsed.date}T${parsed.time}` : parsed.date) : name;
  replaceBooksAfterAsking(`ব্যাকআপ রিস্টোর: ${when}`, 'ব্যাকআপ কপি', doc, () => structuredClone(doc),
    'রিস্টোর করুন', 'ব্যাকআপ কপি থেকে রিস্টোর সম্পন্ন');
}

// An empty shop: the settings kept, every list empty, nothing else.
function emptyBooks() {
  const doc = { version: state().version === undefined ? 1 : state().version, settings: { ...state().settings } };
  for (const key of Object.keys(state())) if (Array.isArray(state()[key])) doc[key] = [];
  for (const key of COLLECTIONS) doc[key] = [];
  return doc;
}

// The shop's own books in place of the demo: its name (required), address
// and phone, then empty books as "খালি খাতা শুরু করুন" makes them. At a
// first start (nothing stored yet) the dialog is the question of how to
// begin: its other button, like closing it, leaves the demo on show.
export function startOwnBooks({ firstStart = false } = {}) {
  const s = state().settings;
  const keep = !s.demo;
  modal('নিজের দোকানের খাতা শুরু করুন',
    `<p class="notice full">${firstStart
      ? 'এখনও কোনো খাতা নেই। দোকানের নাম, ঠিকানা ও ফোন দিয়ে নিজের খালি খাতা শুরু করুন, অথবা আগে ডেমো দোকানের খাতা ঘুরে দেখুন।'
      : `ডেমো দোকানের সব হিসাব সরিয়ে দোকানের নিজের খালি খাতা শুরু হবে${hasStoredBooks()
        ? ' (ডেমো খাতার একটি কপি "স্বয়ংক্রিয় ব্যাকআপ"-এ থাকবে)' : ''}।`}</p>` +
      field('দোকানের নাম', 'name', keep ? s.businessName : '', 'text', 'full') +
      field('ঠিকানা', 'address', keep ? s.address : '', 'text', 'full') +
      field('ফোন', 'phone', keep ? s.phone : '', 'tel'),
    (data) => {
      const books = emptyBooks();
      delete books.settings.demo;
      Object.assign(books.settings, {
        businessName: String(data.get('name')).trim(), address: data.get('address'), phone: data.get('phone'),
      });
      replaceState(books);
      normalize();
    }, undefined, {
      submitText: 'খাতা শুরু করুন', cancelText: firstStart ? 'ডেমো দেখুন' : 'বাতিল',
      commit: { restore: true }, after: redrawStored, doneText: 'নিজের খাতা শুরু হয়েছে',
    });
}

function startEmptyBooks() {
  replaceBooksAfterAsking('খালি খাতা শুরু করুন', 'খালি খাতা', emptyBooks(), emptyBooks,
    'খালি খাতা শুরু করুন', 'খালি খাতা শুরু হয়েছে');
}

// The whole document in memory as hardware-shop-backup-<today>.json: two-space
// indented JSON in UTF-8, no final line end. With closed years, their
// archives go along in `closedArchives` (by name), so that one file holds
// the shop's whole history. Nothing is saved.
export async function backup() {
  const names = closedYears(state()).map((y) => y.archive).filter(Boolean);
  let doc = state();
  if (names.length) {
    try {
      const archives = {};
      for (const name of names) archives[name] = await readArchive(name);
      doc = { ...doc, closedArchives: archives };
    } catch (error) {
      toast(`বন্ধ বছরের আর্কাইভ পড়া যায়নি, তাই ব্যাকআপ হয়নি: ${errText(error)}`, true);
      return;
    }
  }
  downloadText(`hardware-shop-backup-${today()}.json`, JSON.stringify(doc, null, 2), 'application/json');
  toast('ব্যাকআপ ডাউনলোড হয়েছে');
}

// A backup file's closed years' archives, written before the books that
// name them; an archive of that name holding other books refuses the restore.
async function restoreArchives(doc) {
  const archives = doc.closedArchives;
  delete doc.closedArchives;
  if (!archives || typeof archives !== 'object') return;
  for (const [name, archived] of Object.entries(archives)) {
    if (!(await writeArchive(name, JSON.stringify(archived)))) {
      throw new Error(`"${name}" নামের আর্কাইভে আগে থেকেই অন্য হিসাব আছে, তাই রিস্টোর হয়নি`);
    }
  }
}

// Replaces the whole document with the chosen backup file: any JSON object
// whose `fabrics` is a list, kept whole (members the client does not know
// included) and then repaired. Anything else, or a failed save, leaves the
// document as it was. The input is cleared either way, so that the same file
// chosen again is a new change.
export async function restoreBackup(event) {
  const input = event && event.target;
  const file = input && input.files && input.files[0];
  if (!file) return;
  let text = null;
  try {
    text = await file.text();
  } catch (error) {
    // unreadable: refused below like any other file that is not a backup
  }
  await commitAndShow(async () => {
    const doc = text === null ? null : JSON.parse(text);
    if (!doc || typeof doc !== 'object' || !Array.isArray(doc.fabrics)) throw new Error('not a backup');
    try {
      await restoreArchives(doc);
    } catch (error) {
      throw Object.assign(error, { archive: true });
    }
    replaceState(doc);
    normalize();
  }, RESTORED_FROM_FILE, {
    commit: { restore: true }, after: redrawStored,
    failure: (error) => (error && error.archive ? errText(error) : 'ব্যাকআপ ফাইল সঠিক নয়'),
  });
  input.value = '';
}

// Its entry in the menu.
export const settingsPage = { id: 'settings', icon: '⚙', bn: 'সেটিংস', en: 'Settings', render: renderSettings };
