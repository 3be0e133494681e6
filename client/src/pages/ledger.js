// A party's ledger page (openLedger), its printed statement, and the
// reminder of a due copied for SMS or WhatsApp.

import { daysBetween, fmtDate, shiftMonths, today } from '../core/dates.js';
import { money, numText } from '../core/digits.js';
import { $, toast } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { state } from '../model/document.js';
import { LEDGERS, dueSinceMap, partyLedger, reminderText } from '../model/ledger.js';
import { withArchives } from '../model/figures.js';
import { recordWithId } from '../model/records.js';
import { ARCHIVE_WAIT, archivesFor } from '../ui/closed-books.js';
import { openPage, renderPage, setActions } from '../ui/frame.js';
import { ledgerTable } from '../ui/markup.js';
import { rollPrint } from './invoice.js';

// The books a ledger from `view.from` on reads: the working ones, with the
// archives of the closed years from that day on (null until they are read).
function ledgerBooks(view) {
  const archives = archivesFor(view.from, '');
  return archives && withArchives(state(), archives);
}

// The ledger on show: { type, id, from, to, paper }.
let ledgerView = null;

export function openLedger(type, id) {
  const day = today();
  // The paper last chosen here, else the one the settings choose for invoices.
  const paper = ledgerView ? ledgerView.paper : state().settings.invoiceLayout === 'receipt' ? '80mm' : 'a4';
  ledgerView = { type, id, from: shiftMonths(day, -3), to: day, paper };
  openPage('ledger');
}

function renderLedger(el) {
  const view = ledgerView;
  const kind = view && LEDGERS[view.type];
  const party = kind && recordWithId(kind.list, view.id);
  setActions('<button type="button" class="secondary" data-act="back">← ফিরে যান</button>' +
    (party ? '<button type="button" class="primary" data-act="statement">প্রিন্ট</button>' : ''));
  $('#pageActions [data-act="back"]').onclick = () => openPage(kind ? kind.menu : 'customers');
  if (!party) {
    el.innerHTML = '<div class="empty">এই পার্টির তথ্য পাওয়া যায়নি</div>';
    return;
  }
  $('#pageActions [data-act="statement"]').onclick = () => printStatement();
  const books = ledgerBooks(view);
  if (!books) {
    el.innerHTML = ARCHIVE_WAIT;
    return;
  }
  const ledger = partyLedger(view.type, party, view.from, view.to, books);
  const rows = `<tr><td>${esc(fmtDate(view.from))}</td><td>আগের জের</td><td></td><td></td><td></td><td><b>${money(ledger.opening)}</b></td></tr>` +
    ledger.lines.map((l) => `<tr><td>${esc(fmtDate(l.date))}</td><td>${esc(l.text)}</td>` +
      `<td class="mono">${esc(l.invoice)}</td><td>${l.debit ? money(l.debit) : ''}</td>` +
      `<td>${l.credit ? money(l.credit) : ''}</td><td><b>${money(l.balance)}</b></td></tr>`).join('') +
    `<tr><td>${esc(fmtDate(view.to))}</td><td>শেষ জের</td><td></td><td></td><td></td><td><b>${money(ledger.closing)}</b></td></tr>`;
  const note = ledger.adjustment
    ? `<div class="notice" style="margin-top:10px">লেনদেনের হিসাবের বাইরে হাতে লেখা বা শুরুর বাকি ${money(ledger.adjustment)} আগের জেরে ধরা আছে।</div>`
    : '';
  // A customer's due with its age, as the customer list and the reminder give it.
  const since = view.type === 'customer' ? dueSinceMap().get(party.id) : undefined;
  el.innerHTML = `<div class="card"><h3>${esc(party.name)}</h3>` +
    `<div class="small">${kind.who} • ${esc(party.phone)} • বর্তমান বাকি ${money(party.due)}` +
    `${since === undefined ? '' : ` • বাকি যেদিন থেকে ${dueAgeText(since, today())}`}</div>` +
    '<div class="grid g3">' +
    `<div class="field"><label for="ledgerFrom">শুরুর তারিখ</label><input id="ledgerFrom" type="date" value="${esc(view.from)}"></div>` +
    `<div class="field"><label for="ledgerTo">শেষ তারিখ</label><input id="ledgerTo" type="date" value="${esc(view.to)}"></div>` +
    '<div class="field"><label for="ledgerPaper">প্রিন্টের কাগজ</label><select id="ledgerPaper">' +
    `<option value="a4"${view.paper === 'a4' ? ' selected' : ''}>A4</option>` +
    `<option value="80mm"${view.paper === '80mm' ? ' selected' : ''}>৮০ মিমি রসিদ</option></select></div></div></div>` +
    `<div class="tablewrap" style="margin-top:10px">${ledgerTable(['তারিখ', 'বিবরণ', 'চালান', 'বিল', 'জমা', 'ব্যালেন্স'], rows)}</div>${note}`;
  $('#ledgerFrom').onchange = (event) => { view.from = event.target.value; renderPage(); };
  $('#ledgerTo').onchange = (event) => { view.to = event.target.value; renderPage(); };
  $('#ledgerPaper').onchange = (event) => { view.paper = event.target.value; };
}

// The ledger on show as a statement in a window of its own, A4 or an 80 mm
// receipt (72 mm printed, one column, plain black text), printed at once.
function printStatement() {
  const view = ledgerView;
  const kind = view && LEDGERS[view.type];
  const party = kind && recordWithId(kind.list, view.id);
  if (!party) return;
  const win = window.open('', '_blank', 'width=720,height=760');
  if (!win) {
    toast('বিবরণী উইন্ডো খোলা যায়নি: এই অ্যাপের জন্য পপ-আপ চালু করুন', true);
    return;
  }
  const shop = state().settings;
  const books = ledgerBooks(view);
  if (!books) return;
  const ledger = partyLedger(view.type, party, view.from, view.to, books);
  const receipt = view.paper === '80mm';
  const style = receipt
    ? '@page{size:80mm 120mm;margin:4mm}html,body{margin:0;padding:0;background:#fff}' +
      'body{width:72mm;font-family:Arial,sans-serif;font-size:12px;color:#000;overflow-wrap:anywhere}' +
      'h2,h3,p{margin:0 0 4px}table{width:100%;border-collapse:collapse}th,td{padding:2px 0;text-align:left;' +
      'border-bottom:1px dashed #000;vertical-align:top}td.n,th.n{text-align:right;padding-left:2mm;white-space:nowrap}'
    : 'body{font-family:Arial,sans-serif;padding:30px;color:#000}table{width:100%;border-collapse:collapse}' +
      'th,td{border:1px solid #bbb;padding:6px;text-align:left}td.n,th.n{text-align:right}h2{margin-bottom:4px}';
  const period = `${fmtDate(view.from) || 'শুরু'} — ${fmtDate(view.to) || 'আজ'}`;
  const heads = receipt ? ['তারিখ', 'বিবরণ', 'পরিমাণ', 'ব্যালেন্স'] : ['তারিখ', 'বিবরণ', 'চালান', 'বিল', 'জমা', 'ব্যালেন্স'];
  const rows = ledger.lines.map((l) => {
    const cells = receipt
      ? [esc(fmtDate(l.date)), esc(l.text), money(l.debit - l.credit), money(l.balance)]
      : [esc(fmtDate(l.date)), esc(l.text), esc(l.invoice), l.debit ? money(l.debit) : '', l.credit ? money(l.credit) : '', money(l.balance)];
    return `<tr>${cells.map((c, i) => `<td${i >= 2 ? ' class="n"' : ''}>${c}</td>`).join('')}</tr>`;
  }).join('');
  win.document.open();
  win.document.write('<!doctype html><html><head><meta charset="utf-8">' +
    `<title>হিসাব বিবরণী — ${esc(party.name)}</title><style>${style}</style></head><body>` +
    `<h2>${esc(shop.businessName)}</h2><p>${esc(shop.address)}<br>${esc(shop.phone)}</p><hr>` +
    `<h3>হিসাব বিবরণী</h3><p>${kind.who}: <b>${esc(party.name)}</b>${party.phone ? ` (${esc(party.phone)})` : ''}</p>` +
    `<p>সময়: ${esc(period)}</p><p>প্রারম্ভিক ব্যালেন্স: <b>${money(ledger.opening)}</b></p>` +
    `<table><thead><tr>${heads.map((h, i) => `<th${i >= 2 ? ' class="n"' : ''}>${h}</th>`).join('')}</tr></thead><tbody>${rows}</tbody></table>` +
    `<p>সমাপনী ব্যালেন্স: <b>${money(ledger.closing)}</b></p>` +
    `${receipt ? rollPrint('4mm', 8) : '<script>print()</script>'}</body></html>`);
  win.document.close();
}

// Puts a text on the clipboard; true when it got there.
async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch (error) {
    // no clipboard access here: the old way below
  }
  const area = document.createElement('textarea');
  area.value = text;
  document.body.appendChild(area);
  area.select();
  let copied = false;
  try {
    copied = document.execCommand('copy');
  } catch (error) {
    copied = false;
  }
  area.remove();
  return copied;
}

export async function copyReminder(id) {
  const customer = recordWithId('customers', id);
  if (!customer) return;
  if (!(num(customer.due) > 0)) {
    toast('এই ক্রেতার কোনো বাকি নেই', true);
    return;
  }
  const text = reminderText(customer, dueSinceMap().get(customer.id));
  if (await copyText(text)) toast('বার্তা কপি হয়েছে');
  else toast('বার্তা কপি করা যায়নি', true);
}

// Reached from a party's "খতিয়ান" button; the party's menu entry stays marked.
export const ledgerPage = {
  id: 'ledger',
  bn: 'খতিয়ান',
  en: 'Ledger',
  menu: () => (ledgerView && LEDGERS[ledgerView.type] ? LEDGERS[ledgerView.type].menu : 'customers'),
  render: renderLedger,
};
// How long a due has been owed: the day and the number of days to today.
export function dueAgeText(since, day) {
  if (since === undefined) return '';
  if (!since) return 'পুরোনো বাকি';
  return `${esc(fmtDate(since))} (${numText(Math.max(0, daysBetween(since, day)))} দিন)`;
}

