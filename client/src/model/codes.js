// A product found by its code, as a barcode scanner types it.

import { latinDigits } from '../core/digits.js';
import { choosable } from './records.js';

function codeKey(text) {
  return latinDigits(String(text ?? '').trim()).toLowerCase();
}

// The product of `products` (archived ones left out) whose code is exactly
// `text`, Bengali or Latin digits alike and capitals or not; null when no
// product, or more than one, has that code.
export function productWithCode(products, text) {
  const key = codeKey(text);
  if (!key) return null;
  const found = choosable(products).filter((p) => p.code !== undefined && p.code !== null && codeKey(p.code) === key);
  return found.length === 1 ? found[0] : null;
}
