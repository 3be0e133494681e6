// The rows of an import checked against the books, and the records they
// make. Everything is worked out in one pass over the rows with maps of
// what the books hold (codes, names, stores), so that 2,000 rows take
// no longer than reading them.
//
// A row's problems name its column: an error leaves the row out (a missing
// name, a figure that is not a number or is below zero, a day that is no
// day, a code or name the books already hold, one repeated in the file);
// a notice only tells (a store that will be made, an opening due without
// its day). A product is the books' own when its code matches (or, without
// a code, its name, brand and store); a customer, supplier or store when
// its name does. With `update` the books' own products take the row's
// stock and rates, parties their phone, type and address, stores their
// details; otherwise such a row is an error.

import { fmtDate } from '../core/dates.js';
import { money, numText } from '../core/digits.js';
import { uid } from '../core/helpers.js';
import { toPaisa } from '../core/numbers.js';
import { IMPORT_KINDS, UPDATE_LABEL, fieldOf } from './import-fields.js';
import { readDay, readNumber } from './import-values.js';
import { checkOpenDate } from './years.js';

const DEFAULT_CUSTOMER_TYPE = 'খুচরা ক্রেতা';
const NEW_STORE_STATUS = 'চালু';

// The fields a row of the books' own record changes with `update`.
const UPDATED = {
  products: ['rolls', 'yards', 'buyRate', 'saleRate'],
  customers: ['phone', 'type'],
  suppliers: ['phone', 'address'],
  stores: ['location', 'manager', 'capacity'],
};

const WHO = { products: 'পণ্য', customers: 'ক্রেতা', suppliers: 'সাপ্লায়ার', stores: 'শাখা/গুদাম' };
const WHOSE = { customers: 'ক্রেতার', suppliers: 'সাপ্লায়ারের' };

// A product's key: its code, or without one its name, brand and store.
function productKey(code, name, brand, store) {
  return code ? `code:${code}` : `name:${JSON.stringify([name, brand, store])}`;
}

// By key, the first record of the kind's list that has it.
function ownRecords(kind, doc) {
  const keys = new Map();
  for (const r of doc[IMPORT_KINDS[kind].list] || []) {
    if (!r) continue;
    const key = kind === 'products'
      ? productKey(String(r.code ?? '').trim(), String(r.name ?? '').trim(), String(r.color ?? '').trim(), String(r.godown ?? '').trim())
      : `name:${String(r.name ?? '').trim()}`;
    if (!keys.has(key)) keys.set(key, r);
  }
  return keys;
}

// One cell's value by its field's reading, or a problem.
function readCell(field, text) {
  if (field.read === 'text') return { value: text };
  if (field.read === 'day') {
    if (!text) return { value: '' };
    const day = readDay(text);
    return day ? { value: day } : { problem: 'তারিখ ভুল: দিন/মাস/বছর লিখুন, যেমন ৩১/১২/২০২৫' };
  }
  const n = readNumber(text, NaN);
  if (!text) return { value: undefined };
  if (Number.isNaN(n)) return { problem: `"${text}" সংখ্যা নয়` };
  if (n < 0) return { problem: 'শূন্যের কম হতে পারে না' };
  return { value: n };
}

// The mapping's problem as a whole: the required field chosen for no column.
export function mappingProblem(kind, mapping) {
  const missing = IMPORT_KINDS[kind].fields.filter((f) => f.required && !mapping.includes(f.key));
  return missing.length ? `"${missing.map((f) => f.bn).join('", "')}" কোন কলামে আছে তা বেছে দিন` : '';
}

// Checks every row: { rows: [{ line, cells, values, problems, error,
// existing }], newStores }. `line` is the row's line in the sheet (the
// headings are line 1); a problem is { column (-1 for the row), text,
// notice }. `day` is today.
export function checkImport(kind, table, mapping, doc, { update = false, day }) {
  const fields = mapping.map((key) => (key ? fieldOf(kind, key) : null));
  const own = ownRecords(kind, doc);
  const stores = new Set((doc.godowns || []).filter(Boolean).map((g) => String(g.name ?? '').trim()));
  const newStores = new Map();
  const seen = new Map();
  const columnOf = (key) => mapping.indexOf(key);
  const rows = table.rows.map((cells, i) => {
    const line = i + 2;
    const values = {};
    const problems = [];
    const problem = (key, text, notice = false) => problems.push({ column: key === null ? -1 : columnOf(key), text, notice });
    fields.forEach((field, c) => {
      if (!field) return;
      const got = readCell(field, cells[c]);
      if (got.problem) problems.push({ column: c, text: got.problem, notice: false });
      else if (got.value !== undefined) values[field.key] = got.value;
    });
    const name = values.name || '';
    if (!name) problem('name', `${fieldOf(kind, 'name').bn} নেই`);
    const key = kind === 'products'
      ? productKey(values.code || '', name, values.brand || '', values.store || '')
      : `name:${name}`;
    let existing = null;
    if (name || values.code) {
      const by = kind === 'products' && values.code ? 'code' : 'name';
      const what = by === 'code' ? 'কোড' : kind === 'products' ? 'নাম, ব্র্যান্ড ও গুদাম' : 'নাম';
      if (seen.has(key)) problem(by, `একই ${what} এই ফাইলের ${numText(seen.get(key))} নম্বর সারিতেও আছে`);
      else seen.set(key, line);
      existing = own.get(key) || null;
      if (existing && !update) problem(by, `এই ${what}ের ${WHO[kind]} আগে থেকেই আছে ("${UPDATE_LABEL[kind]}" টিক দিলে হালনাগাদ হবে)`);
    }
    if (kind === 'products' && !existing && values.store && !stores.has(values.store)) {
      problem('store', `নতুন শাখা/গুদাম "${values.store}" তৈরি হবে`, true);
      if (!newStores.has(values.store)) newStores.set(values.store, line);
    }
    if ((kind === 'customers' || kind === 'suppliers') && toPaisa(values.due) > 0) {
      if (existing) {
        if (toPaisa(values.due) !== toPaisa(existing.due)) problem('due', `আগের ${WHOSE[kind]} বাকি বদলাবে না (এখন ${money(existing.due)})`, true);
      } else if (!values.dueDate) {
        if (columnOf('dueDate') < 0 || !problems.some((p) => p.column === columnOf('dueDate'))) {
          problem('due', `বাকির তারিখ নেই: আজকের তারিখ (${fmtDate(day)}) ধরা হবে`, true);
        }
      } else if (values.dueDate > day) {
        problem('dueDate', 'বাকির তারিখ আজকের পরে হতে পারে না');
      } else {
        try {
          checkOpenDate(doc, values.dueDate);
        } catch (e) {
          problem('dueDate', e.message);
        }
      }
    }
    return { line, cells, values, problems, error: problems.some((p) => !p.notice), existing };
  });
  return { rows, newStores: [...newStores.keys()] };
}

// Record ids of one import: one time-and-random stem, counted on, so that
// thousands made in one moment never share one.
function idMaker(prefix) {
  const stem = uid(prefix);
  let n = 0;
  return () => `${stem}-${(n += 1).toString(36)}`;
}

// Puts the checked rows into `doc`, except those with errors and those
// whose lines are in `leftOut`: new records first in their list in the
// sheet's order, the books' own updated in place (new objects, so that
// the activity and the saved pieces see the change). Gives the counts
// { added, updated, stores, dues }.
export function applyImport(kind, checked, doc, { leftOut = new Set(), update = false, day }) {
  const { list } = IMPORT_KINDS[kind];
  const rows = checked.rows.filter((r) => !r.error && !leftOut.has(r.line));
  const counts = { added: 0, updated: 0, stores: 0, dues: 0 };
  const nextId = idMaker({ products: 'F', customers: 'C', suppliers: 'SP', stores: 'G' }[kind]);
  const added = [];
  const replaced = new Map();
  const storeNames = new Set((doc.godowns || []).filter(Boolean).map((g) => String(g.name ?? '').trim()));
  const newStores = [];
  const openings = [];
  const nextOpening = idMaker('OD');
  for (const { values, existing } of rows) {
    if (existing) {
      if (!update) continue;
      const fresh = { ...(replaced.get(existing) || existing) };
      for (const k of UPDATED[kind]) if (values[k] !== undefined && values[k] !== '') fresh[k] = values[k];
      replaced.set(existing, fresh);
      continue;
    }
    const record = newRecord(kind, values, nextId());
    if (kind === 'products' && record.godown && !storeNames.has(record.godown)) {
      storeNames.add(record.godown);
      newStores.push({ id: uid('G'), ...storeRecord({ name: record.godown }) });
    }
    if ((kind === 'customers' || kind === 'suppliers') && record.due > 0) {
      openings.push({
        id: nextOpening(), type: kind === 'customers' ? 'customer' : 'supplier', partyId: record.id, party: record.name,
        date: values.dueDate || day, amount: record.due,
      });
    }
    added.push(record);
  }
  if (replaced.size) doc[list] = doc[list].map((r) => replaced.get(r) || r);
  doc[list].unshift(...added);
  if (newStores.length) doc.godowns.unshift(...newStores);
  if (openings.length) {
    if (!Array.isArray(doc.openingDues)) doc.openingDues = [];
    doc.openingDues.unshift(...openings);
  }
  Object.assign(counts, { added: added.length, updated: replaced.size, stores: newStores.length, dues: openings.length });
  return counts;
}

function storeRecord(v) {
  return { name: v.name, location: v.location || '', manager: v.manager || '', capacity: v.capacity || 0, status: NEW_STORE_STATUS };
}

// A new record of the kind from a row's values, shaped as its form makes it.
function newRecord(kind, v, id) {
  if (kind === 'products') {
    return {
      id, code: v.code || '', name: v.name, category: v.category || '', color: v.brand || '', colorHex: '#f97316',
      godown: v.store || '', rolls: v.rolls || 0, yards: v.yards || 0, buyRate: v.buyRate || 0, saleRate: v.saleRate || 0,
    };
  }
  if (kind === 'customers') {
    return { id, name: v.name, phone: v.phone || '', type: v.type || DEFAULT_CUSTOMER_TYPE, totalBuy: 0, due: toPaisa(v.due), lastBuy: '' };
  }
  if (kind === 'suppliers') return { id, name: v.name, phone: v.phone || '', address: v.address || '', totalPurchase: 0, due: toPaisa(v.due) };
  return { id, ...storeRecord(v) };
}
