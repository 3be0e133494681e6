// Counts and amounts in Bengali digits, and Bengali digits read as Latin ones.

import { num } from './numbers.js';

const NUMBER_FORMAT = new Intl.NumberFormat('bn-BD');

// A count or amount in Bengali digits with the bn-BD grouping (১২,৩৪,৫৬৭).
export function numText(value) {
  return NUMBER_FORMAT.format(num(value));
}

export function money(value) {
  return `${numText(value)} ৳`;
}

export function yard(value) {
  return `${numText(value)} ইউনিট`;
}

export function roll(value) {
  return `${numText(value)} বক্স`;
}

export const BENGALI_DIGITS = '০১২৩৪৫৬৭৮৯';

// Bengali digits as Latin ones, so that "২০২৬" finds 2026 and the reverse.
export function latinDigits(text) {
  return text.replace(/[০-৯]/g, (d) => String(d.charCodeAt(0) - 0x09e6));
}
