// The import page (from the settings' card "ইমপোর্ট"): a sheet of products,
// customers, suppliers or stores, from a CSV file or pasted from a
// spreadsheet, its headings matched to fields (each one can be chosen
// again), every row checked in a preview, and on confirmation everything
// added in one save, with the books kept first as an automatic copy as a
// restore keeps them. A row with an error is left out; the owner may leave
// out any other row too. The same page downloads the templates and the
// lists in the same shape.

import { today } from '../core/dates.js';
import { numText } from '../core/digits.js';
import { $, $$ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { state } from '../model/document.js';
import { exportText, sheetName, templateText } from '../model/import-export.js';
import { IMPORT_KINDS, UPDATE_LABEL, matchHeadings } from '../model/import-fields.js';
import { decodeBytes, readTable } from '../model/import-read.js';
import { applyImport, checkImport, mappingProblem } from '../model/import-rows.js';
import { dueSinceMap } from '../model/ledger.js';
import { commitAndShow } from '../ui/dialog.js';
import { openPage, renderPage, setActions } from '../ui/frame.js';
import { downloadText, ledgerTable } from '../ui/markup.js';

// How many rows the preview draws whole; beyond them only rows with errors.
const PREVIEW_ROWS = 200;

// What is on show: the kind, the sheet read ({ headings, rows } or null),
// where it came from, each column's field, the tick, the rows left out.
const view = { kind: 'products', table: null, source: '', mapping: [], update: false, leftOut: new Set(), error: '' };

function forgetSheet() {
  Object.assign(view, { table: null, source: '', mapping: [], leftOut: new Set(), error: '' });
}

// The settings' card that opens the page.
export function importCard() {
  return '<div id="importCard" class="card settings"><h3>ইমপোর্ট</h3>' +
    '<p class="muted">পণ্য, স্টক, ক্রেতা, সাপ্লায়ার, আগের বাকি আর শাখা/গুদাম একবারে Excel বা CSV ফাইল থেকে আনুন।</p>' +
    '<div class="actionrow"><button id="importBtn" class="primary" type="button">ইমপোর্ট</button></div></div>';
}

export function bindImportCard(el) {
  const button = $('#importBtn', el);
  if (button) button.onclick = () => openPage('import');
}

function kindOptions() {
  return Object.entries(IMPORT_KINDS).map(([kind, k]) =>
    `<option value="${kind}"${kind === view.kind ? ' selected' : ''}>${k.bn}</option>`).join('');
}

function renderImport(el) {
  setActions('<button type="button" class="secondary" data-act="back">← সেটিংস</button>');
  $('#pageActions [data-act="back"]').onclick = () => openPage('settings');
  const kind = IMPORT_KINDS[view.kind];
  el.innerHTML = '<div class="card import-source"><h3>কী আনবেন, কোথা থেকে</h3><div class="formgrid">' +
    `<div class="field"><label for="importKind">কী ইমপোর্ট করবেন</label><select id="importKind">${kindOptions()}</select></div>` +
    '<div class="field"><label for="importFile">CSV ফাইল (UTF-8)</label>' +
    '<input id="importFile" type="file" accept=".csv,.txt,.tsv,text/csv,text/plain"></div>' +
    '<div class="field full"><label for="importPaste">অথবা স্প্রেডশিট থেকে কপি করে এখানে পেস্ট করুন (প্রথম সারিতে কলামের নাম)</label>' +
    '<textarea id="importPaste" rows="4"></textarea></div></div>' +
    '<div class="actionrow"><button id="importPasteBtn" class="secondary" type="button">পেস্ট করা লেখা দেখুন</button>' +
    '<button id="importTemplateBtn" class="secondary" type="button">টেমপ্লেট ডাউনলোড</button>' +
    `<button id="importExportBtn" class="secondary" type="button">${kind.bn} তালিকা এক্সপোর্ট (CSV)</button></div>` +
    `${view.error ? `<div class="notice import-error" role="alert">${esc(view.error)}</div>` : ''}</div>` +
    (view.table ? mappingCard() + previewCard() : '');
  $('#importKind').onchange = (event) => {
    view.kind = event.target.value;
    if (view.table) view.mapping = matchHeadings(view.kind, view.table.headings);
    view.leftOut = new Set();
    renderPage();
  };
  $('#importFile').onchange = (event) => readFile(event.target.files[0]);
  $('#importPasteBtn').onclick = () => useText($('#importPaste').value, 'পেস্ট করা লেখা');
  $('#importTemplateBtn').onclick = () => downloadText(sheetName(view.kind, true), templateText(view.kind), 'text/csv');
  $('#importExportBtn').onclick = () => {
    const since = view.kind === 'customers' ? dueSinceMap() : new Map();
    downloadText(sheetName(view.kind, false), exportText(view.kind, state(), since), 'text/csv');
  };
  if (view.table) bindPreview(el);
}

async function readFile(file) {
  if (!file) return;
  const decoded = decodeBytes(await file.arrayBuffer());
  if (decoded.error) {
    forgetSheet();
    view.error = decoded.error;
    renderPage();
    return;
  }
  useText(decoded.text, file.name);
}

function useText(text, source) {
  const table = readTable(text);
  forgetSheet();
  if (table.error) view.error = table.error;
  else Object.assign(view, { table, source, mapping: matchHeadings(view.kind, table.headings) });
  renderPage();
}

// Each heading with the field it brings in, or "বাদ".
function mappingCard() {
  const kind = IMPORT_KINDS[view.kind];
  const rows = view.table.headings.map((h, i) => {
    const options = ['<option value="">বাদ</option>', ...kind.fields.map((f) =>
      `<option value="${f.key}"${view.mapping[i] === f.key ? ' selected' : ''}>${f.bn}</option>`)].join('');
    return `<tr><td>${esc(h || `কলাম ${numText(i + 1)}`)}</td>` +
      `<td><select data-import-column="${i}" aria-label="${esc(h || `কলাম ${numText(i + 1)}`)}: কোন তথ্য">${options}</select></td></tr>`;
  }).join('');
  return `<div class="card"><h3>কলামের মিল: ${esc(view.source)}</h3>` +
    `<div class="tablewrap">${ledgerTable(['ফাইলের কলাম', 'কোন তথ্য'], rows)}</div></div>`;
}

// The rows as checked now, and what confirming would do.
function checked() {
  return checkImport(view.kind, view.table, view.mapping, state(), { update: view.update, day: today() });
}

function planOf(result) {
  const taken = result.rows.filter((r) => !r.error && !view.leftOut.has(r.line));
  const updated = view.update ? taken.filter((r) => r.existing).length : 0;
  const stores = new Set(taken.filter((r) => !r.existing && r.values.store && result.newStores.includes(r.values.store)).map((r) => r.values.store));
  return { added: taken.length - updated, updated, stores: view.kind === 'products' ? stores.size : 0, storeNames: [...stores] };
}

// How many of a kind, as the toast and the button say it.
const COUNTED = { products: ['টি', 'পণ্য'], customers: [' জন', 'ক্রেতা'], suppliers: [' জন', 'সাপ্লায়ার'], stores: ['টি', 'শাখা/গুদাম'] };

function countText(kind, n) {
  const [unit, what] = COUNTED[kind];
  return `${numText(n)}${unit} ${what}`;
}

export function importedText(kind, { added, updated, stores }) {
  const parts = [];
  const made = [];
  if (added) made.push(countText(kind, added));
  if (stores) made.push(countText('stores', stores));
  if (made.length) parts.push(`${made.join(', ')} যোগ হয়েছে`);
  if (updated) parts.push(`${countText(kind, updated)} হালনাগাদ হয়েছে`);
  return parts.join('; ') || 'কিছুই বদলায়নি';
}

function problemText(p) {
  const heading = p.column >= 0 ? view.table.headings[p.column] : '';
  return `${heading ? `${heading}: ` : ''}${p.text}`;
}

function rowMarkup(r, columns) {
  const marked = new Map();
  for (const p of r.problems) if (p.column >= 0 && !marked.get(p.column)) marked.set(p.column, p.notice ? 'import-note' : 'import-bad');
  const out = r.error || view.leftOut.has(r.line);
  const cells = columns.map((c) => `<td class="import-data${marked.has(c) ? ` ${marked.get(c)}` : ''}">${esc(r.cells[c])}</td>`).join('');
  const problems = r.problems.map((p) => `<div class="${p.notice ? 'import-note' : 'import-bad'}">${esc(problemText(p))}</div>`).join('');
  return `<tr class="${out ? 'import-out' : ''}"><td class="mono">সারি ${numText(r.line)}</td>` +
    `<td><input type="checkbox" data-import-leave="${r.line}" aria-label="সারি ${numText(r.line)} বাদ দিন"` +
    `${out ? ' checked' : ''}${r.error ? ' disabled' : ''}></td>${cells}<td class="import-problems">${problems}</td></tr>`;
}

// Every row with its problems, the first PREVIEW_ROWS drawn and after them
// only those with errors (the notices of the rest are told above the
// table); the tick, the counts and the confirmation.
function previewCard() {
  const whole = mappingProblem(view.kind, view.mapping);
  const result = checked();
  const plan = planOf(result);
  const columns = view.mapping.map((key, i) => (key ? i : -1)).filter((i) => i >= 0);
  const shown = result.rows.filter((r, i) => i < PREVIEW_ROWS || r.error);
  const hidden = result.rows.length - shown.length;
  const errors = result.rows.filter((r) => r.error).length;
  const heads = ['সারি', 'বাদ দিন', ...columns.map((c) => esc(view.table.headings[c])), 'সমস্যা'];
  const total = plan.added + plan.updated;
  return '<div class="card"><h3>প্রিভিউ</h3>' +
    `<label class="import-tick"><input id="importUpdate" type="checkbox"${view.update ? ' checked' : ''}> ${UPDATE_LABEL[view.kind]}</label>` +
    `<p id="importSummary">মোট ${numText(result.rows.length)}টি সারি: ${numText(plan.added)}টি নতুন, ${numText(plan.updated)}টি হালনাগাদ` +
    `${plan.stores ? `, নতুন শাখা/গুদাম ${numText(plan.stores)}টি (${esc(plan.storeNames.join(', '))})` : ''}; ভুলের জন্য বাদ ${numText(errors)}টি। ` +
    'ভুল সারি ঠিক করতে ফাইলটি ঠিক করে আবার বেছে নিন।</p>' +
    (whole ? `<div class="notice import-error" role="alert">${esc(whole)}</div>` : '') +
    `<div class="tablewrap import-preview">${ledgerTable(heads, shown.map((r) => rowMarkup(r, columns)).join(''))}</div>` +
    (hidden ? `<p class="muted">ভুল ছাড়া আরও ${numText(hidden)}টি সারি দেখানো হয়নি; সেগুলোও যোগ হবে।</p>` : '') +
    '<div class="actionrow">' +
    `<button id="importConfirm" class="primary" type="button"${whole || !total ? ' disabled' : ''}>${numText(total)}টি সারি ইমপোর্ট করুন</button>` +
    '<button id="importCancel" class="secondary" type="button">বাতিল</button></div></div>';
}

function bindPreview(el) {
  for (const select of $$('[data-import-column]', el)) {
    select.onchange = () => {
      view.mapping[Number(select.dataset.importColumn)] = select.value;
      renderPage();
    };
  }
  for (const box of $$('[data-import-leave]', el)) {
    box.onchange = () => {
      const line = Number(box.dataset.importLeave);
      if (box.checked) view.leftOut.add(line);
      else view.leftOut.delete(line);
      renderPage();
    };
  }
  $('#importUpdate').onchange = (event) => {
    view.update = event.target.checked;
    renderPage();
  };
  $('#importCancel').onclick = () => {
    forgetSheet();
    renderPage();
  };
  $('#importConfirm').onclick = () => confirmImport();
}

const CHANGED_MEANWHILE = 'খাতাটি এর মধ্যে বদলেছে; প্রিভিউ আবার দেখে নিয়ে ইমপোর্ট করুন';

// Everything in one save, the books kept first as a restore keeps them.
// The rows are checked again on the books the save starts from: what would
// be done must be what the preview showed.
async function confirmImport() {
  const kind = view.kind;
  const expected = planOf(checked());
  const options = { leftOut: view.leftOut, update: view.update, day: today() };
  const table = view.table;
  const mapping = [...view.mapping];
  const button = $('#importConfirm');
  if (button) button.disabled = true;
  const ok = await commitAndShow(() => {
    const result = checkImport(kind, table, mapping, state(), options);
    const counts = applyImport(kind, result, state(), options);
    if (counts.added !== expected.added || counts.updated !== expected.updated || counts.stores !== expected.stores) {
      throw new Error(CHANGED_MEANWHILE);
    }
  }, importedText(kind, expected), { commit: { restore: true, event: 'import' }, after: () => {
    forgetSheet();
    renderPage();
  } });
  if (!ok && $('#importConfirm')) $('#importConfirm').disabled = false;
}

// Its entry among the pages reached from another page.
export const importPage = { id: 'import', bn: 'ইমপোর্ট', en: 'Import', menu: () => 'settings', render: renderImport };
