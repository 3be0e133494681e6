// The one shop data document. Every module reads it through state() and
// only the store (storage/store.js) and the operations it runs put a new one
// in place, through replaceState().

import { defaultAccounts } from './account-list.js';
import { seed } from './sample.js';

export const COLLECTIONS = [
  'godowns', 'fabrics', 'customers', 'suppliers', 'purchases', 'sales', 'payments', 'expenses', 'returns', 'cashDays',
  'accounts', 'transfers', 'people', 'activity', 'openingDues', 'stockMoves', 'stockCounts', 'heldBills', 'quotes',
];

// The one document. Sample data until start-up adopts the stored document.
let books = seed();

// The document as it stands.
export function state() {
  return books;
}

// Puts another document in place of the one in memory, as it is.
export function replaceState(next) {
  books = next;
}

// Repairs the shape of the document in place: every collection an array,
// settings the sample settings overlaid by the stored ones, the money
// accounts the default ones when it has none. Records,
// `version` and any other member stay as they are.
export function normalize() {
  for (const key of COLLECTIONS) {
    if (!Array.isArray(books[key])) books[key] = [];
  }
  if (!books.accounts.length) books.accounts = defaultAccounts();
  const stored = books.settings;
  const own = stored && typeof stored === 'object' && !Array.isArray(stored) ? stored : {};
  books.settings = Object.assign({}, seed().settings, own);
}

// A loaded value replaces the sample data only when it has truthy settings.
export function acceptable(loaded) {
  return loaded !== null && loaded !== undefined && Boolean(loaded.settings);
}
