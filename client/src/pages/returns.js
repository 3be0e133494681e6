// The return (or cancellation) dialog behind the "ফেরত/বাতিল" button of a
// sale or purchase row, and what the rows show of returns.

import { today } from '../core/dates.js';
import { money, yard } from '../core/digits.js';
import { $, toast } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { recordWithId } from '../model/records.js';
import { CANCEL_KIND, RETURN_KIND, recordReturn, returnSplit, returnValue, returnedOf, roundUnits, unitsLeft } from '../model/returns.js';
import { TRADES } from '../model/trades.js';
import { accountFields, bindAccountFields } from '../ui/account-field.js';
import { field, modal, selectField } from '../ui/dialog.js';

// The return (or cancellation) dialog of the sale or purchase with this id.
export function returnForm(type, id) {
  const trade = TRADES[type];
  const record = recordWithId(trade.list, id);
  if (!record) return;
  const left = unitsLeft(record, returnedOf(type, id));
  if (!(left > 0)) {
    toast('এই চালানের সব পণ্য আগেই ফেরত হয়েছে', true);
    return;
  }
  const taken = returnedOf(type, id);
  modal(`ফেরত/বাতিল — ${record.invoice}`,
    `<div class="notice full">${esc(record[trade.party])} • ${esc(record.fabric)} • ${trade.verb} ${yard(record.yards)}` +
      `${taken.yards ? ` • আগে ফেরত ${yard(taken.yards)}` : ''} • ফেরত দেওয়া যায় ${yard(left)}</div>` +
      field('তারিখ', 'date', today(), 'date') +
      selectField('ধরন', 'kind', [RETURN_KIND, CANCEL_KIND], RETURN_KIND) +
      field('ফেরত ইউনিট', 'yards', left, 'number') +
      field('কারণ', 'reason', '', 'text', 'full') +
      accountFields('ফেরতের টাকার অ্যাকাউন্ট') +
      '<div id="returnValue" class="notice full" aria-live="polite"></div>',
    (data) => recordReturn(type, id, data));
  const body = $('#modalBody');
  bindAccountFields(body);
  const kind = $('[name="kind"]', body);
  const units = $('[name="yards"]', body);
  const show = () => {
    const current = recordWithId(trade.list, id);
    const party = current && recordWithId(trade.parties, current[trade.partyId]);
    const count = kind.value === CANCEL_KIND ? left : roundUnits(units.value);
    if (!current || !party || !(count > 0) || count > left) {
      $('#returnValue').textContent = `সর্বোচ্চ ${yard(left)}`;
      return;
    }
    const amount = returnValue(current, returnedOf(type, id), count);
    const { lowered, refund } = returnSplit(party, amount);
    $('#returnValue').textContent = `ফেরতের মূল্য ${money(amount)} • বাকি কমবে ${money(lowered)}` +
      (refund > 0 ? ` • ${type === 'sale' ? 'ক্রেতাকে ফেরত দিতে হবে' : 'সাপ্লায়ার ফেরত দেবে'} ${money(refund)}` : '');
  };
  kind.onchange = () => {
    if (kind.value === CANCEL_KIND) units.value = left;
    units.readOnly = kind.value === CANCEL_KIND;
    show();
  };
  units.oninput = show;
  show();
}

// The product cell of a sale or purchase row, with what has come back of it,
// and the row's return button (unusable once everything has come back).
export function tradeProductCell(record, taken) {
  if (!taken) return `<td>${esc(record.fabric)}</td>`;
  const all = unitsLeft(record, taken) <= 0;
  return `<td>${esc(record.fabric)} <span class="tag warn">${all ? 'সম্পূর্ণ ফেরত' : `ফেরত ${yard(taken.yards)}`}</span></td>`;
}

export function returnButton(record, taken) {
  const done = taken && unitsLeft(record, taken) <= 0;
  return `<button type="button" class="secondary" data-return="${esc(record.id)}"${done ? ' disabled' : ''}>ফেরত/বাতিল</button>`;
}
