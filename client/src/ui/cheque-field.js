// The cheque fields of a payment form: a box to say the money is a cheque,
// then its number, the bank it is drawn on and its date, shown only while
// the box is ticked. Ticking it chooses the first bank account when the
// account chosen is not a bank's.

import { today } from '../core/dates.js';
import { $, $$ } from '../core/dom.js';
import { state } from '../model/document.js';
import { choosable } from '../model/records.js';

let seq = 0;

function input(label, name, type, value, required) {
  const id = `chq${++seq}`;
  return `<div class="field cheque-only"><label for="${id}">${label}</label>` +
    `<input id="${id}" name="${name}" type="${type}" value="${value}" autocomplete="off"${required ? ' data-cheque-required' : ''}></div>`;
}

// `text` names the box ("চেকে আদায়", "চেকে পরিশোধ").
export function chequeFields(text) {
  const id = `chq${++seq}`;
  return `<div class="field full cheque-box"><label for="${id}"><input id="${id}" type="checkbox" name="byCheque" data-cheque-box> ${text}</label></div>` +
    input('চেক নম্বর', 'chequeNo', 'text', '', true) +
    input('ব্যাংকের নাম', 'chequeBank', 'text', '') +
    input('চেকের তারিখ', 'chequeDate', 'date', today(), true);
}

// Shows the cheque fields while the box is ticked; call once the form's
// markup is in place.
export function bindChequeFields(root) {
  const box = $('[data-cheque-box]', root);
  if (!box) return;
  const follow = () => {
    for (const el of $$('.cheque-only', root)) el.classList.toggle('hidden', !box.checked);
    for (const el of $$('[data-cheque-required]', root)) el.required = box.checked;
  };
  box.addEventListener('change', () => {
    const select = $('[data-account-field]', root);
    const chosen = select && select.selectedOptions[0];
    if (box.checked && select && (!chosen || chosen.dataset.kind !== 'bank')) {
      const first = choosable(state().accounts).find((a) => a.kind === 'bank');
      if (first) {
        select.value = first.id;
        select.dispatchEvent(new Event('change'));
      }
    }
    follow();
  });
  follow();
}
