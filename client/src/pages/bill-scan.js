// A barcode scanner at the sale and purchase forms: each product code it
// types into a product filter box (with Enter) puts one unit of that product
// on the bill, so that item after item is scanned without leaving the box.

import { $, $$ } from '../core/dom.js';
import { num } from '../core/numbers.js';
import { choiceValue, productChoice } from '../model/labels.js';
import { roundUnits } from '../model/returns.js';

// The bill's lines, in order: the form's own first item, then each row.
function billLines(form) {
  return $$('select[name="fabric"]', form).map((select) => ({
    select,
    units: $('[name="yards"]', select.closest('[data-item]') || form),
  }));
}

function setValue(el, value, type) {
  el.value = value;
  el.dispatchEvent(new Event(type, { bubbles: true }));
}

// Puts one unit of `product` on the open bill: one more on the line that
// already has units of it; else on the line of the box the code was typed
// into (`select`) while that line has no units yet; else on a new row, added
// as "+ আরও পণ্য" adds one (its rate then follows the product as usual).
export function scanIntoBill(form, product, select) {
  const id = choiceValue(product, productChoice(product));
  const lines = billLines(form);
  const has = lines.find((l) => l.select.value === id && num(l.units.value) > 0);
  if (has) {
    setValue(has.units, String(roundUnits(num(has.units.value) + 1)), 'input');
    return;
  }
  let line = lines.find((l) => l.select === select && !(num(l.units.value) > 0));
  if (!line) {
    $('[data-add-item]', form).click();
    line = billLines(form).at(-1);
  }
  if (line.select.value !== id) setValue(line.select, id, 'change');
  setValue(line.units, '1', 'input');
}
