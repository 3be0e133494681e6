// Who did what: the changes one operation made to the books, found by
// comparing the lists before and after it, written as entries of the
// append-only `activity` list and as the records' own stamps (`madeBy`,
// `madeAt`, `changedBy`, `changedAt`). Only while people are in force.

import { today } from '../core/dates.js';
import { uid } from '../core/helpers.js';
import { COLLECTIONS } from './document.js';

// The lists whose records are replaced, never changed in place (see
// storage/parts.js): their records are compared by identity alone.
const REPLACED_LISTS = new Set(['sales', 'purchases', 'payments', 'expenses']);
const WATCHED = COLLECTIONS.filter((key) => key !== 'activity');

// The fields a bill or a return changes on its product and party by itself:
// a change of these alone, made with a bill, is part of the bill.
const FOLLOWING_FIELDS = {
  fabrics: ['yards', 'rolls', 'buyRate', 'openingRate'],
  customers: ['due', 'totalBuy', 'lastBuy'],
  suppliers: ['due', 'totalPurchase'],
};
const STAMPS = ['madeBy', 'madeAt', 'changedBy', 'changedAt'];
// What an entry never carries of a person: the PIN's stored form.
const SECRET_FIELDS = ['pin'];

const keyOf = (record, i) => (record && record.id !== undefined ? `id:${record.id}` : `at:${i}`);

// The books as they stand before an operation, enough to tell afterwards
// what it changed.
export function snapshot(doc) {
  const lists = {};
  for (const key of WATCHED) {
    const list = Array.isArray(doc[key]) ? doc[key] : [];
    const byKey = new Map();
    list.forEach((record, i) => {
      byKey.set(keyOf(record, i), { record, text: REPLACED_LISTS.has(key) ? null : JSON.stringify(record) });
    });
    lists[key] = byKey;
  }
  return {
    lists,
    settings: JSON.stringify(doc.settings || {}),
    settingsValue: JSON.parse(JSON.stringify(doc.settings || {})),
    closed: (doc.closedYears || []).length,
  };
}

function sameRecord(key, was, record) {
  if (was.record === record) return REPLACED_LISTS.has(key) || was.text === JSON.stringify(record);
  return false;
}

// The fields of two records that differ (stamps left out), as { before, after }.
export function fieldChanges(before, after, leaveOut = []) {
  const out = { before: {}, after: {} };
  const keys = new Set([...Object.keys(before || {}), ...Object.keys(after || {})]);
  for (const k of keys) {
    if (STAMPS.includes(k) || leaveOut.includes(k)) continue;
    const [a, b] = [JSON.stringify((before || {})[k]), JSON.stringify((after || {})[k])];
    if (a === b) continue;
    if ((before || {})[k] !== undefined) out.before[k] = before[k];
    if ((after || {})[k] !== undefined) out.after[k] = after[k];
  }
  return out;
}

const isEmpty = (diff) => !Object.keys(diff.before).length && !Object.keys(diff.after).length;

// What an operation changed, from the snapshot taken before it and the
// books after it: { event, added, changed, removed, settings }. `event` is
// 'restore', 'close' or 'reopen' for a change of the whole books, or the
// operation's own `event` ('import'), which counts as that one event and
// nothing else.
export function changesSince(snap, doc, { restore = false, event = '' } = {}) {
  const changes = { event: '', added: [], changed: [], removed: [], settings: null };
  if (event) {
    changes.event = event;
    return changes;
  }
  const closed = (doc.closedYears || []).length;
  if (restore || closed !== snap.closed) {
    changes.event = restore ? 'restore' : closed > snap.closed ? 'close' : 'reopen';
    return changes;
  }
  const touched = [];
  for (const key of WATCHED) {
    const before = snap.lists[key];
    const seen = new Set();
    (Array.isArray(doc[key]) ? doc[key] : []).forEach((record, i) => {
      const k = keyOf(record, i);
      seen.add(k);
      const was = before.get(k);
      if (!was) changes.added.push({ list: key, record });
      else if (!sameRecord(key, was, record)) {
        const beforeRecord = was.text === null ? was.record : JSON.parse(was.text);
        touched.push({ list: key, before: beforeRecord, after: record });
      }
    });
    for (const [k, was] of before) if (!seen.has(k)) changes.removed.push({ list: key, record: was.record });
  }
  const withBill = changes.added.length > 0 || changes.removed.length > 0;
  for (const change of touched) {
    const following = withBill ? FOLLOWING_FIELDS[change.list] || [] : [];
    if (!isEmpty(fieldChanges(change.before, change.after, following))) changes.changed.push(change);
  }
  if (JSON.stringify(doc.settings || {}) !== snap.settings) {
    const diff = fieldChanges(snap.settingsValue, doc.settings || {});
    if (!isEmpty(diff)) changes.settings = diff;
  }
  return changes;
}

// Whether the operation changed anything the activity list tells of.
export function anyChange(changes) {
  return Boolean(changes.event || changes.added.length || changes.changed.length || changes.removed.length || changes.settings);
}

// A record's name in the activity list: its invoice, name, title or category.
export function recordLabel(record) {
  if (!record) return '';
  return String(record.invoice || record.name || record.title || record.category || record.id || '');
}

function withoutSecrets(record) {
  if (!record || typeof record !== 'object') return record;
  const copy = { ...record };
  for (const k of SECRET_FIELDS) delete copy[k];
  return copy;
}

// The activity entries of an operation's changes, made by `person` ({ id,
// name }) at `now`: one for each record added (a return's as a return),
// changed (its fields before and after; a new PIN as a PIN change, without
// the PIN) or removed (the record as it was), one for changed settings, or
// the one event of the whole books.
export function activityEntries(changes, person, now = new Date()) {
  const base = () => ({ id: uid('ACT'), at: now.toISOString(), date: today(now), by: person.id, byName: person.name });
  if (changes.event) return [{ ...base(), kind: changes.event }];
  const entries = [];
  for (const { list, record } of changes.added) {
    entries.push({ ...base(), kind: list === 'returns' ? 'return' : 'add', list, recordId: record && record.id, label: recordLabel(record) });
  }
  for (const { list, before, after } of changes.changed) {
    const pinChanged = list === 'people' && JSON.stringify(before.pin) !== JSON.stringify(after.pin);
    const diff = fieldChanges(before, after, SECRET_FIELDS);
    const entry = { ...base(), kind: pinChanged ? 'pin' : 'edit', list, recordId: after.id, label: recordLabel(after) };
    if (!isEmpty(diff)) Object.assign(entry, diff);
    entries.push(entry);
  }
  for (const { list, record } of changes.removed) {
    entries.push({ ...base(), kind: 'delete', list, recordId: record && record.id, label: recordLabel(record), record: withoutSecrets(record) });
  }
  if (changes.settings) entries.push({ ...base(), kind: 'settings', list: 'settings', label: '', ...changes.settings });
  return entries;
}

// Writes who made and who last changed each added and changed record.
export function stampRecords(changes, person, now = new Date()) {
  const at = now.toISOString();
  for (const { record } of changes.added) {
    if (record && typeof record === 'object') Object.assign(record, { madeBy: person.id, madeAt: at });
  }
  for (const { after } of changes.changed) {
    if (after && typeof after === 'object') Object.assign(after, { changedBy: person.id, changedAt: at });
  }
}

// Puts the entries first in the document's activity list (newest first).
export function appendActivity(doc, entries) {
  if (!Array.isArray(doc.activity)) doc.activity = [];
  doc.activity.unshift(...entries.reverse());
}
