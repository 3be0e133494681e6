// The largest figures an entry may hold.

import { money, yard } from '../core/digits.js';

// The largest figures an entry may hold; no shop's sale, purchase or payment
// comes near them, and beyond them a mistyped number would stay in the books.
const MAX_TAKA = 1e12;
const MAX_UNITS = 1e9;

// Refuses figures that no shop means, before anything changes: each of
// `entries` is [label, value, 'taka' or 'units'] and must be neither
// negative nor above the largest figure of its kind.
export function checkFigures(entries) {
  for (const [label, value, kind] of entries) {
    const max = kind === 'units' ? MAX_UNITS : MAX_TAKA;
    if (Number.isNaN(value) || value < 0) throw new Error(`${label} ঋণাত্মক হতে পারে না`);
    if (value > max) throw new Error(`${label} অনেক বেশি: সর্বোচ্চ ${kind === 'units' ? yard(max) : money(max)}`);
  }
}
