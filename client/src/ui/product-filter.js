// A small text box above the drop-down of products or parties in a form:
// typing part of a name, brand, code or phone (Bengali or Latin; Bengali
// digits find Latin ones) narrows the entries to those that contain every
// word typed, and the first of them is chosen. Emptying the box brings every
// entry back. The drop-down itself, and what it submits, stay as they are.

import { latinDigits } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { productWithCode } from '../model/codes.js';
import { state } from '../model/document.js';
import { productChoice } from '../model/labels.js';

// `describe(value)` gives the further text an entry is found by.
// `onCode(product, select)`, when given, makes the box a scanner's too: a
// product's exact code followed by Enter puts the drop-down back as it was
// before the code was typed, empties the box, hands the product over and
// keeps the focus in the box for the next code.
export function addChoiceFilter(select, label, describe, onCode) {
  if (!select) return;
  const all = Array.from(select.options);
  const texts = all.map((o) => latinDigits(`${o.text}\n${describe(o.value) || ''}`.toLowerCase()));
  const input = document.createElement('input');
  input.type = 'search';
  input.className = 'choicefilter';
  input.placeholder = 'খুঁজুন…';
  input.autocomplete = 'off';
  input.setAttribute('aria-label', label);
  input.setAttribute('aria-controls', select.id);
  select.before(input);
  // The drop-down's entry before the box's text was begun.
  let held = select.value;
  let typed = '';
  input.oninput = () => {
    if (!typed) held = select.value;
    typed = input.value;
    const words = latinDigits(input.value.toLowerCase()).split(/\s+/).filter(Boolean);
    const before = select.value;
    const keep = words.length ? all.filter((o, i) => words.every((word) => texts[i].includes(word))) : all;
    select.replaceChildren(...keep);
    if (!words.length && keep.some((o) => o.value === before)) select.value = before;
    else if (keep.length) select.value = keep[0].value;
    if (select.value !== before) select.dispatchEvent(new Event('change', { bubbles: true }));
  };
  input.onkeydown = (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    const scanned = onCode ? productWithCode(state().fabrics, input.value) : null;
    if (scanned) {
      input.value = '';
      input.oninput();
      if (select.value !== held && Array.from(select.options).some((o) => o.value === held)) {
        select.value = held;
        select.dispatchEvent(new Event('change', { bubbles: true }));
      }
      onCode(scanned, select);
      input.focus();
      return;
    }
    if (!select.options.length) return;
    // The next field's value is selected, so that typing replaces it.
    const next = nextField(select);
    next.focus();
    if (next instanceof HTMLInputElement && typeof next.select === 'function') next.select();
  };
}

// Enter in a filter box takes the first match (chosen as it was typed) and
// goes on to the field after the drop-down (the next product's filter box
// included), or to the submit button after
// the last one; it never submits the form.
function nextField(select) {
  const form = select.form;
  const fields = Array.from(form.querySelectorAll('input:not([type="hidden"]), select, textarea'))
    .filter((el) => !el.disabled && el.getClientRects().length > 0);
  const next = fields[fields.indexOf(select) + 1];
  return next || form.querySelector('[type="submit"]') || select;
}

export const PRODUCT_FILTER = 'নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন';

// The filter boxes over the product and party drop-downs of the open form
// (`onCode`: see addChoiceFilter).
export function addTradeFilters(partyKey, onCode) {
  const body = $('#modalBody');
  const products = new Map();
  for (const f of state().fabrics) {
    if (!f) continue;
    const text = [f.code, f.name, f.color, f.category].filter((v) => v !== undefined && v !== null).join('\n');
    products.set(String(f.id), text);
    products.set(productChoice(f), text);
  }
  addChoiceFilter($('select[name="fabric"]', body), PRODUCT_FILTER, (value) => products.get(value), onCode);
  const parties = new Map();
  for (const p of state()[partyKey]) {
    if (!p) continue;
    const text = [p.name, p.phone].filter((v) => v !== undefined && v !== null).join('\n');
    parties.set(String(p.id), text);
    parties.set(String(p.name), text);
  }
  const field = partyKey === 'customers' ? 'customer' : 'supplier';
  addChoiceFilter($(`select[name="${field}"]`, body), 'নাম বা ফোন দিয়ে খুঁজুন', (value) => parties.get(value));
}
