// The "which account" fields of the money forms: the account (the accounts
// still in use, the cash drawer first chosen), and for a mobile wallet the
// transaction id and the sender's number, both optional and shown only
// while a wallet is chosen. A bill's form also offers a second account with
// its own amount.

import { $$ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { CASH } from '../model/account-list.js';
import { accountById } from '../model/accounts.js';
import { chequeOf } from '../model/cheques.js';
import { state } from '../model/document.js';
import { choosable } from '../model/records.js';

let seq = 0;

// The accounts a form offers: those in use, and the one a stored record
// names even when it is retired.
function offered(current) {
  const list = choosable(state().accounts);
  const named = current && accountById(state(), current);
  return named && !list.includes(named) ? [...list, named] : list;
}

function optionalInput(label, name, value, cls) {
  const id = `acf${++seq}`;
  return `<div class="field ${cls}"><label for="${id}">${label}</label>` +
    `<input id="${id}" name="${name}" type="text" value="${esc(value ?? '')}" autocomplete="off"></div>`;
}

// The account fields for one payment (`suffix` names a second one apart);
// `record` is the stored record being edited, if any. `none` offers an
// empty choice first (for the bill's optional second account).
export function accountFields(label, record = {}, suffix = '', none = '') {
  const id = `acf${++seq}`;
  const chosen = record.accountId || (none ? '' : CASH);
  const options = (none ? [['', none]] : []).concat(offered(chosen).map((a) => [a.id, a.name]))
    .map(([value, text]) => `<option value="${esc(value)}" data-kind="${esc(kindOf(value))}"${value === chosen ? ' selected' : ''}>${esc(text)}</option>`)
    .join('');
  return `<div class="field account-choice"><label for="${id}">${label}</label>` +
    `<select id="${id}" name="account${suffix}" data-account-field>${options}</select></div>` +
    optionalInput('ট্রানজেকশন আইডি (TrxID)', `trxId${suffix}`, record.trxId, 'wallet-only') +
    optionalInput('প্রেরকের নম্বর', `sender${suffix}`, record.sender, 'wallet-only');
}

function kindOf(id) {
  const account = accountById(state(), id);
  return account ? account.kind : '';
}

// The bill's optional second account and the amount paid through it, shown
// once a second account is chosen.
export function secondAccountFields() {
  const id = `acf${++seq}`;
  return accountFields('দ্বিতীয় অ্যাকাউন্ট (ঐচ্ছিক)', {}, '2', 'নেই') +
    `<div class="field second-only"><label for="${id}">দ্বিতীয় অ্যাকাউন্টে পরিশোধ</label>` +
    `<input id="${id}" name="paid2" type="number" step="any" value="0"></div>`;
}

// Shows the wallet fields that follow each account chosen in `root` while
// that account is a wallet's; call once the form's markup is in place.
export function bindAccountFields(root) {
  for (const select of $$('[data-account-field]', root)) {
    const follow = () => {
      const wallet = select.selectedOptions[0] && select.selectedOptions[0].dataset.kind === 'wallet';
      let next = select.closest('.field').nextElementSibling;
      for (let i = 0; i < 2 && next; i++, next = next.nextElementSibling) next.classList.toggle('hidden', !wallet);
      if (next && next.classList.contains('second-only')) next.classList.toggle('hidden', !select.value);
    };
    select.addEventListener('change', follow);
    follow();
  }
}

// The name of the account a record names, for the lists and the ledger.
export function accountLabel(record) {
  const account = accountById(state(), (record && record.accountId) || CASH);
  return account ? account.name : 'ক্যাশ বাক্স';
}

// A list's account cell: the account's name, and the cheque's number with
// its state when the money is a cheque.
export function accountCell(record) {
  const cheque = chequeOf(record);
  const mark = cheque && cheque.status !== 'cleared'
    ? ` <span class="tag ${cheque.status === 'bounced' ? 'bad' : 'warn'}">${cheque.status === 'bounced' ? 'চেক ফেরত' : 'অপেক্ষমাণ'}</span>` : '';
  return `<td class="pay-account">${esc(accountLabel(record))}` +
    `${cheque ? `<span class="small">চেক নং ${esc(cheque.number)}${mark}</span>` : ''}</td>`;
}
