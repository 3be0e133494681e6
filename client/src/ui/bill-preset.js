// A purchase or sale form filled in before the user goes on: its party and
// its lines (the reorder list starts a purchase this way). Each entry is
// made as a user makes it, so that the rates, units and sums follow as they
// do for typing.

import { $, $$ } from '../core/dom.js';

function set(el, value, event) {
  if (!el || value === undefined || value === null) return;
  el.value = String(value);
  el.dispatchEvent(new Event(event, { bubbles: true }));
}

// `preset`: { party (the party's id), lines: [{ productId, quantity, unit?, boxes? }] }.
export function fillBill(form, partyField, preset) {
  set($(`select[name="${partyField}"]`, form), preset.party, 'change');
  preset.lines.forEach((line, i) => {
    if (i > 0) $('[data-add-item]', form).click();
    const rows = $$('[data-item]', form);
    const root = i === 0 ? $('.formgrid', form) : rows[rows.length - 1];
    set($('select[name="fabric"]', root), line.productId, 'change');
    if (line.unit !== undefined) set($('select[name="unit"]', root), line.unit, 'change');
    if (line.boxes !== undefined) set($('[name="rolls"]', root), line.boxes, 'input');
    set($('[name="yards"]', root), line.quantity, 'input');
  });
}
