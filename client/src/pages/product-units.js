// The product form's units: the sale unit, the pack it is bought in and how
// many sale units a pack holds, and the product's own low-stock limit. The
// rate labels say which unit the rates are per.

import { numText } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { PACK_UNITS, SALE_UNITS, hasPacks, settleBoxes } from '../model/units.js';
import { field } from '../ui/dialog.js';

let listSeq = 0;

// A text input with the common names offered under it (any text will do).
function unitInput(label, name, value, names) {
  const list = `unitNames${++listSeq}`;
  return field(label, name, value ?? '', 'text', '',
    `<datalist id="${list}">${names.map((n) => `<option value="${esc(n)}"></option>`).join('')}</datalist>`)
    .replace(`name="${name}"`, `name="${name}" list="${list}" autocomplete="off"`);
}

// The unit fields of the product form, for the product `f`.
export function unitFields(f) {
  return unitInput('বিক্রয়ের একক', 'unit', f.unit, SALE_UNITS) +
    unitInput('ক্রয়ের একক (প্যাক)', 'packUnit', f.packUnit, PACK_UNITS) +
    field('প্রতি প্যাকে বিক্রয়-একক', 'perPack', f.perPack ?? '', 'number') +
    field('নিজস্ব স্টক সীমা (বিক্রয়-এককে)', 'lowLimit', f.lowLimit ?? '', 'number') +
    '<div class="unit-note small full" role="status"></div>';
}

// The product the form writes, with its units read from `data`: an empty
// field means no unit, no pack, the shop's limit, and is written only to
// clear what `before` (the stored product, if any) had, so that a product
// whose units were never set keeps the fields it always had. A product with
// a pack gets its box count from its stock.
export function withUnits(product, data, before) {
  const text = (name) => String(data.get(name) ?? '').trim();
  const next = { ...product };
  for (const name of ['unit', 'packUnit', 'perPack', 'lowLimit']) {
    const value = text(name);
    const numeric = name === 'perPack' || name === 'lowLimit';
    if (value !== '') next[name] = numeric ? num(value) : value;
    else if (before && before[name] !== undefined) next[name] = '';
  }
  if (hasPacks(next)) settleBoxes(next);
  return next;
}

// Keeps the note and the rate labels of the open product form telling the
// units: "১ বক্স = ১২ পিস", "বিক্রয় দর (প্রতি পিস)".
export function bindUnitFields(form) {
  const note = $('.unit-note', form);
  const labels = ['buyRate', 'saleRate'].map((name) => {
    const input = form.elements[name];
    const label = input && form.querySelector(`label[for="${input.id}"]`);
    return label ? [label, label.textContent] : null;
  }).filter(Boolean);
  const show = () => {
    const product = { unit: form.elements.unit.value.trim(), packUnit: form.elements.packUnit.value.trim(), perPack: form.elements.perPack.value };
    const unit = product.unit;
    for (const [label, text] of labels) label.textContent = unit ? `${text.split('/')[0]} (প্রতি ${unit})` : text;
    const parts = [];
    if (hasPacks(product)) parts.push(`১ ${product.packUnit} = ${numText(product.perPack)} ${unit || 'ইউনিট'}`);
    if (hasPacks(product)) parts.push('বক্সের ঘর স্টক থেকে নিজে হিসাব হয়');
    note.textContent = parts.join(' • ');
  };
  for (const name of ['unit', 'packUnit', 'perPack']) form.elements[name].addEventListener('input', show);
  show();
}
