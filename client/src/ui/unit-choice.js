// The unit of a bill's line: a product bought by the box and sold by the
// piece may be entered in either. The choice shows only for a product with
// a pack; the line's quantity and rate are then in the unit chosen, and
// switching the unit turns the rate typed into the other unit's rate.

import { esc } from '../core/helpers.js';
import { toPaisa } from '../core/numbers.js';
import { IN_PACKS, hasPacks, packName, rateInUnit, rateOfUnit, unitName } from '../model/units.js';

// The markup of a line's unit choice (one per line, always submitted, so
// that the form's lines and units pair up; hidden while the product has no
// pack). Its options name the units, beside the quantity, so it is labelled
// for assistive technology alone.
export function unitChoice() {
  return '<div class="field unit-choice hidden"><select name="unit" aria-label="একক"><option value="">ইউনিট</option></select></div>';
}

// The rate of `product` for a line in `unit`: `perUnit`, a rate per sale
// unit, as the line's unit counts it.
export function lineRate(product, perUnit, unit) {
  return toPaisa(rateInUnit(product, perUnit, unit));
}

// Makes the unit choice `select` of a line follow the product chosen in
// `productSelect`: its two units for a product with a pack (the pack first
// for a purchase, the sale unit for a sale), none otherwise. The line's
// boxes field (`boxes`, a purchase's) is left out for a product with a pack:
// its boxes follow from the units. A unit switched turns `rate` into the
// new unit's rate. `ownRate(product)` is the line's own rate per sale unit,
// which a purchase that starts in packs shows for a pack. Bound before the
// line's rate follows the product.
export function bindUnitChoice(productSelect, select, rate, { byPack, boxes, productOf, ownRate }) {
  const box = select.closest('.field');
  let unit = select.value;
  const fill = () => {
    const product = productOf(productSelect.value);
    const packs = Boolean(product) && hasPacks(product);
    select.innerHTML = packs
      ? `<option value="">${esc(unitName(product))}</option><option value="${IN_PACKS}">${esc(packName(product))}</option>`
      : `<option value="">${esc(unitName(product))}</option>`;
    select.value = packs && byPack ? IN_PACKS : '';
    unit = select.value;
    box.classList.toggle('hidden', !packs);
    if (boxes) boxes.closest('.field').classList.toggle('hidden', packs);
  };
  productSelect.addEventListener('change', fill);
  select.addEventListener('change', () => {
    const product = productOf(productSelect.value);
    if (product && rate.value !== '') {
      const perUnit = rateOfUnit(product, rate.value, unit);
      rate.value = String(toPaisa(rateInUnit(product, perUnit, select.value)));
    }
    unit = select.value;
    rate.dispatchEvent(new Event('input', { bubbles: true }));
  });
  fill();
  // The first rate shown follows the unit chosen.
  const product = productOf(productSelect.value);
  if (product && select.value === IN_PACKS) rate.value = String(lineRate(product, ownRate(product), IN_PACKS));
}
