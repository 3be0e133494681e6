// The sale form's counter buttons and the held bills: "বিল রেখে দিন" sets
// a half-entered sale aside, "দর প্রস্তাব হিসেবে রাখুন" keeps it as a
// quotation; the sales page lists the held bills, each to be taken up again
// ("আবার খুলুন") or dropped ("বাতিল").

import { money, numText, yard } from '../core/digits.js';
import { $, $$ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { state } from '../model/document.js';
import { dropHeldBill, holdBill } from '../model/held-bills.js';
import { addQuote } from '../model/quotes.js';
import { checkInputs, commitAndShow, hideModal } from '../ui/dialog.js';
import { renderPage } from '../ui/frame.js';
import { bindRowButtons } from '../ui/markup.js';
import { printQuote } from './quotes.js';

export const COUNTER_BUTTONS = '<div class="full counter-actions">' +
  '<button type="button" class="secondary" data-hold-bill>বিল রেখে দিন</button>' +
  '<button type="button" class="secondary" data-make-quote>দর প্রস্তাব হিসেবে রাখুন</button></div>';

// After a change from the open form is saved: the page drawn again, the
// form closed.
function closeForm() {
  renderPage();
  hideModal();
}

// Binds the counter buttons of the open sale form; `held` is the held bill
// the form was taken up from, if any: holding again puts it back in its
// place, and a quotation made of it takes it off the list.
export function bindCounterButtons(form, held) {
  $('[data-hold-bill]', form).onclick = () => {
    const data = new FormData(form);
    commitAndShow(() => holdBill(data, { id: held ? held.id : '' }), 'বিল রেখে দেওয়া হয়েছে', { after: closeForm });
  };
  $('[data-make-quote]', form).onclick = async () => {
    if (!checkInputs(form)) return;
    const data = new FormData(form);
    let quote = null;
    const saved = await commitAndShow(() => {
      quote = addQuote(data);
      if (held) dropHeldBill(held.id);
    }, 'দর প্রস্তাব রাখা হয়েছে', { after: closeForm });
    if (saved) offerQuotePrint(quote);
  };
}

// A quotation just kept is offered for printing at once, as a sale's
// invoice is.
function offerQuotePrint(quote) {
  $('#printOfferText').textContent = `দর প্রস্তাব রাখা হয়েছে: ${quote.number}`;
  $('#printOfferBtn').onclick = () => {
    $('#printOffer').classList.add('hidden');
    printQuote(quote.id);
  };
  $('#printOffer').classList.remove('hidden');
  $('#printOfferBtn').focus();
}

// Fills the open sale form with a held bill's entries: a row for each item
// after the first, the customer before the items (their rates follow it),
// each item's product before its units and rate; a product or account no
// longer offered is left as the form has it. The date stays today's: the
// sale is made when it is saved.
export function fillBill(form, entries) {
  const values = new Map();
  for (const [name, value] of entries) values.set(name, [...(values.get(name) || []), value]);
  for (let i = 1; i < (values.get('fabric') || []).length; i++) $('[data-add-item]', form).click();
  values.delete('date');
  const first = ['customer', 'fabric', 'yards', 'rate', 'rolls'];
  const names = [...first, ...[...values.keys()].filter((n) => !first.includes(n))];
  const fields = (name) => $$('input, select, textarea', form).filter((el) => el.name === name);
  // Item by item, as a cashier enters them.
  const lineNames = ['fabric', 'rolls', 'yards', 'rate'];
  const put = (el, value) => {
    if (!el || value === undefined) return;
    if (el instanceof HTMLSelectElement && !Array.from(el.options).some((o) => o.value === value)) return;
    el.value = value;
    el.dispatchEvent(new Event('input', { bubbles: true }));
    el.dispatchEvent(new Event('change', { bubbles: true }));
  };
  for (const name of names.filter((n) => !lineNames.includes(n) && n !== 'paid' && n !== 'discount')) {
    fields(name).forEach((el, i) => put(el, (values.get(name) || [])[i]));
  }
  const lines = fields('fabric').length;
  for (let i = 0; i < lines; i++) {
    for (const name of lineNames) put(fields(name)[i], (values.get(name) || [])[i]);
  }
  for (const name of ['discount', 'paid']) put(fields(name)[0], (values.get(name) || [])[0]);
}

// When a bill was set aside, as the list shows it: the local time
// of day, with the date when it was not today.
function heldTime(iso) {
  const at = new Date(iso);
  if (Number.isNaN(at.getTime())) return '';
  const time = at.toLocaleTimeString('bn-BD', { hour: 'numeric', minute: '2-digit' });
  return at.toDateString() === new Date().toDateString() ? time : `${at.toLocaleDateString('bn-BD')} ${time}`;
}

function heldRow(h) {
  const items = h.items.map((i) => `${esc(i.fabric)} × ${yard(i.yards)}`).join(', ');
  return `<tr><td>${esc(h.customer)}</td><td class="counter-items">${items}</td><td><b>${money(h.total)}</b></td><td>${esc(heldTime(h.heldAt))}</td>` +
    `<td class="counter-acts"><button type="button" class="primary" data-reopen-held="${esc(h.id)}">আবার খুলুন</button> ` +
    `<button type="button" class="danger" data-drop-held="${esc(h.id)}" aria-label="রেখে দেওয়া বিল বাতিল: ${esc(h.customer)}">বাতিল</button></td></tr>`;
}

// The held bills above the sales list (nothing while there are none);
// `reopen(held)` opens the sale form filled in.
export function heldBillsSection(reopen) {
  const list = state().heldBills.filter((h) => h && Array.isArray(h.items));
  if (!list.length) return { html: '', bind: () => {} };
  const html = '<section class="card held-bills" aria-labelledby="heldBillsHead">' +
    `<h3 id="heldBillsHead">রেখে দেওয়া বিল (${numText(list.length)})</h3><div class="tablewrap"><table><thead><tr>` +
    '<th>ক্রেতা</th><th>পণ্য</th><th>মোট</th><th>সময়</th><th></th></tr></thead>' +
    `<tbody>${list.map(heldRow).join('')}</tbody></table></div></section>`;
  const bind = (root) => {
    bindRowButtons(root, 'reopen-held', (id) => {
      const held = state().heldBills.find((h) => h && h.id === id);
      if (held) reopen(held);
    });
    bindRowButtons(root, 'drop-held', (id) => {
      if (!confirm('রেখে দেওয়া বিলটি বাতিল করবেন?')) return;
      commitAndShow(() => dropHeldBill(id), 'রেখে দেওয়া বিল বাতিল হয়েছে');
    });
  };
  return { html, bind };
}
