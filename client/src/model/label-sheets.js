// Product labels for A4 label sheets: which products get how many labels,
// and the labels laid out sheet by sheet.

import { latinDigits } from '../core/digits.js';

// Labels on one A4 sheet: 3 across, 8 down, each 70 × 37 mm.
export const LABELS_ACROSS = 3;
export const LABELS_DOWN = 8;
export const LABELS_PER_SHEET = LABELS_ACROSS * LABELS_DOWN;

// The code a barcode carries: the product's code with Latin digits, or ''
// when it has none or it holds a character Code 128 cannot carry (it
// carries the printable ASCII characters only).
export function barcodeText(product) {
  const code = latinDigits(String(product && product.code != null ? product.code : '').trim());
  return /^[\x20-\x7e]+$/.test(code) ? code : '';
}

// The labels asked for: `counts` pairs each chosen product with how many of
// its label to print (whole numbers; 0 leaves it out). A product whose code
// cannot be a barcode gets none: it is named in `refused`. Labels of one
// product come together, in the order the products were given.
export function labelsFor(counts) {
  const labels = [];
  const refused = [];
  for (const [product, count] of counts) {
    const n = Math.floor(Number(count));
    if (!(n > 0)) continue;
    const code = barcodeText(product);
    if (!code) {
      refused.push(product);
      continue;
    }
    for (let i = 0; i < n; i++) labels.push({ product, code });
  }
  return { labels, refused };
}

// The labels cut into sheets of LABELS_PER_SHEET.
export function labelSheets(labels) {
  const sheets = [];
  for (let i = 0; i < labels.length; i += LABELS_PER_SHEET) sheets.push(labels.slice(i, i + LABELS_PER_SHEET));
  return sheets;
}
