// Counts and amounts in Bengali digits, and Bengali digits read as Latin ones.

import { num, toPaisa } from './numbers.js';

const NUMBER_FORMAT = new Intl.NumberFormat('bn-BD');

// A count or amount in Bengali digits with the bn-BD grouping (১২,৩৪,৫৬৭).
export function numText(value) {
  return NUMBER_FORMAT.format(num(value));
}

// Amounts show to the paisa at most: two decimals, rounded as toPaisa rounds.
const MONEY_FORMAT = new Intl.NumberFormat('bn-BD', { maximumFractionDigits: 2 });

export function money(value) {
  // + 0 makes an amount rounded to -0 show as ০, not "-০".
  return `${MONEY_FORMAT.format(toPaisa(value) + 0)} ৳`;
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
