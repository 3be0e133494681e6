// Product rules: when a product is low, and which record a form's list chose.

import { state } from './document.js';
import { choiceValue, productChoice } from './labels.js';
import { choosable } from './records.js';
import { isLow } from './units.js';

// A product is low when its stock is at or below its limit (see units.js).
export function isLowStock(product) {
  return isLow(product, state().settings);
}

// The record of `key` that a form's list chose: the first with that id, else
// the first whose shown text (`text(record)`) is the value, as forms that
// submitted names and list entries sent it.
export function chosenRecord(key, value, text) {
  const list = (state()[key] || []).filter(Boolean);
  return list.find((r) => r.id === value) || list.find((r) => text(r) === value);
}

// The list entries of products for the trade forms: [id, name — brand].
export function productOptions() {
  return choosable(state().fabrics).map((f) => [choiceValue(f, productChoice(f)), productChoice(f)]);
}

// The product that a trade form chose (by id, or by its list entry).
export function productByChoice(value) {
  return chosenRecord('fabrics', value, productChoice);
}
