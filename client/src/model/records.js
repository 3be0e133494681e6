// Records of the document's lists, looked up and put in place by id, and
// whether a record is archived.

import { state } from './document.js';

// Puts a record into the list `key`: in place of the one with its id, or first.
export function upsert(key, value) {
  const list = state()[key];
  const at = list.findIndex((record) => record && record.id === value.id);
  if (at >= 0) list[at] = value;
  else list.unshift(value);
}

// The record of `key` with this id in the current document, if any.
export function recordWithId(key, id) {
  return (state()[key] || []).find((record) => record && record.id === id);
}

// Whether a customer, supplier, product or store is archived: kept in every
// figure, report, ledger and return, but left out of the lists (unless their
// switch shows them) and the forms' choosers.
export function isArchived(record) {
  return Boolean(record && record.archived === true);
}

// The records of a list that the forms offer to choose: all but the archived.
export function choosable(list) {
  return (list || []).filter((r) => r && !isArchived(r));
}
