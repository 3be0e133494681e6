// Records of the document's lists, looked up and put in place by id.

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
