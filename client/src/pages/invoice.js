// A sale's invoice, printed in a window of its own: A4 or an 80 mm receipt.

import { fmtDate } from '../core/dates.js';
import { money, numText, yard } from '../core/digits.js';
import { toast } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num, toPaisa } from '../core/numbers.js';
import { takaInWords } from '../core/words.js';
import { billPaidParts } from '../model/accounts.js';
import { billFigures, billOf } from '../model/bills.js';
import { state } from '../model/document.js';
import { recordWithId } from '../model/records.js';

// The sale's bill as one page in a window of its own, which opens the print
// dialog at once: A4 or an 80 mm receipt, as the settings choose. The shop's
// details are the current settings.
export function printInvoice(id) {
  const sale = recordWithId('sales', id);
  if (!sale) return;
  printBill((receipt) => invoicePage(sale, receipt));
}

// A bill's page (`page(receipt)` gives it) in a print window of its own,
// in the layout the settings choose.
export function printBill(page) {
  const receipt = state().settings.invoiceLayout === 'receipt';
  const win = window.open('', '_blank', receipt ? 'width=420,height=760' : 'width=720,height=760');
  if (!win) {
    toast('চালান উইন্ডো খোলা যায়নি: এই অ্যাপের জন্য পপ-আপ চালু করুন', true);
    return;
  }
  win.document.open();
  win.document.write(page(receipt));
  win.document.close();
}

// The line under the paid amount that says how it was paid, where anything
// went through an account other than the cash drawer.
function paidThrough(items, pair) {
  const parts = billPaidParts(state(), items);
  if (!parts.length) return '';
  return pair('পরিশোধের মাধ্যম', parts.map((p) => `${esc(p.name)} ${money(p.amount)}${p.trxId ? ` (TrxID ${esc(p.trxId)})` : ''}`).join(', '));
}

export const INVOICE_LAYOUTS = [['a4', 'A4 পাতা'], ['receipt', '৮০ মিমি রসিদ']];

// The invoice page of the bill that holds `sale`. Both layouts show the same
// texts: the shop, the bill's number, date, customer and phone, every item,
// the sums, the earlier and the total due, and the total in words.
function invoicePage(sale, receipt) {
  const items = billOf(state().sales, sale);
  const f = billFigures(items);
  const pair = (label, value, cls) => `<tr${cls ? ` class="${cls}"` : ''}><th>${label}</th><td>${value}</td></tr>`;
  const head = pair('ক্রেতা', esc(sale.customer)) + pair('ফোন', esc(f.customer ? f.customer.phone : '')) +
    pair('তারিখ', esc(fmtDate(sale.date)));
  const itemTable = billItemTable(items, (i) => toPaisa(num(i.total) + num(i.discount)), receipt);
  const sums = (f.discount ? pair('উপমোট', money(f.gross)) + pair('ছাড়', money(f.discount)) : '') +
    pair('মোট', money(f.total), 'total') + pair('পরিশোধ', money(f.paid)) + paidThrough(items, pair) + pair('বাকি', money(f.due)) +
    (f.returned ? pair('ফেরত/বাতিল', money(f.returned)) : '') +
    (f.refunded ? pair('ফেরত প্রদান', money(f.refunded)) : '') +
    pair('আগের বাকি', money(f.earlierDue)) + pair('মোট বাকি', money(f.dueNow), 'total');
  return billPage(receipt, sale.invoice, `বিক্রয় চালান ${esc(sale.invoice)}`,
    `<table class="head">${head}</table>${itemTable}` +
    `<table class="sums">${sums}</table><p class="words">কথায়: ${esc(takaInWords(f.total))}</p>`);
}

// The items of a printed bill (`fabric`, `yards`, `rate`; `amount(item)`
// the item's amount before the discount): numbered rows of a table on A4,
// two lines each on a receipt.
export function billItemTable(items, amount, receipt) {
  // A line entered in packs shows them ("২ বক্স") at the pack's rate.
  const inPacks = (i) => i.packs !== undefined && i.packUnit;
  const qty = (i) => (inPacks(i) ? `${numText(i.packs)} ${esc(i.packUnit)}` : yard(i.yards));
  const rate = (i) => money(inPacks(i) ? i.packRate : i.rate);
  const itemRows = receipt
    ? items.map((i, n) => `<tr><td colspan="2">${numText(n + 1)}. ${esc(i.fabric)}</td></tr>` +
      `<tr class="qty"><td>${qty(i)} × ${rate(i)}</td><td>${money(amount(i))}</td></tr>`).join('')
    : items.map((i, n) => `<tr><td>${numText(n + 1)}</td><td>${esc(i.fabric)}</td><td>${qty(i)}</td>` +
      `<td>${rate(i)}</td><td>${money(amount(i))}</td></tr>`).join('');
  return receipt
    ? `<table class="items"><tbody>${itemRows}</tbody></table>`
    : '<table class="items"><thead><tr><th>ক্রম</th><th>পণ্য</th><th>পরিমাণ</th><th>দর</th><th>মূল্য</th></tr></thead>' +
      `<tbody>${itemRows}</tbody></table>`;
}

// A printed bill's whole page: the shop's name, address and phone, the
// `heading` (markup), the `body` (markup), and the script that prints it.
export function billPage(receipt, title, heading, body) {
  const shop = state().settings;
  return '<!doctype html><html><head><meta charset="utf-8">' +
    `<title>${esc(title)}</title><style>${receipt ? RECEIPT_STYLE : A4_STYLE}</style></head>` +
    `<body class="${receipt ? 'receipt' : 'a4'}">` +
    `<h2>${esc(shop.businessName)}</h2><p>${esc(shop.address)}<br>${esc(shop.phone)}</p><hr>` +
    `<h3>${heading}</h3>${body}` +
    `${receipt ? rollPrint('0 4mm', 0) : '<script>print()</script>'}</body></html>`;
}

// The script that ends an 80 mm page: the paper is as long as what it
// holds (down to a mark put after its last line, measured at the roll's
// width, plus the page's top and bottom margins, `extraMm`), then printing
// starts. A roll has no fixed length,
// and a page size the printer cannot read would come out as Letter.
export function rollPrint(margin, extraMm) {
  return '<script>(function(){var end=document.createElement(\'div\');document.body.appendChild(end);' +
    'var mm=Math.ceil((end.getBoundingClientRect().top+scrollY)*25.4/96)+' +
    `${extraMm};end.remove();var s=document.createElement('style');s.textContent='@page{size:80mm '+mm+'mm;margin:${margin}}';` +
    'document.head.appendChild(s);print();})()</script>';
}

// A4: the plain look of a printed page, independent of the app's theme.
const A4_STYLE = '@page{size:A4;margin:12mm}' +
  'body{font-family:Arial,sans-serif;padding:30px;color:#000}table{width:100%;border-collapse:collapse;margin-top:10px}' +
  'th,td{border:1px solid #bbb;padding:9px}h2{margin-bottom:4px}.head th,.sums th{text-align:left;width:30%}' +
  '.items th:nth-child(n+3),.items td:nth-child(n+3),.sums td{text-align:right}.sums{width:50%;margin-left:auto}' +
  '.total th,.total td{font-weight:bold}.words{margin-top:14px}';

// 80 mm roll: 72 mm of printable width, one column of dark plain text with
// no shading or grey, long names broken to fit.
const RECEIPT_STYLE = '@page{size:80mm 120mm;margin:0 4mm}' +
  'html,body{margin:0;padding:0;background:#fff}' +
  'body{width:72mm;font-family:Arial,sans-serif;font-size:12px;line-height:1.35;color:#000;overflow-wrap:anywhere}' +
  '*{color:#000;background:none;box-shadow:none;text-shadow:none}' +
  'h2{font-size:15px;margin:4mm 0 2px;text-align:center}h3{font-size:13px;margin:4px 0}p{margin:0 0 4px;text-align:center}' +
  'hr{border:0;border-top:1px dashed #000;margin:4px 0}' +
  'table{width:100%;border-collapse:collapse;table-layout:fixed;margin:4px 0;border-top:1px dashed #000}' +
  'th,td{padding:1px 0;text-align:left;vertical-align:top;font-weight:normal}td:last-child{text-align:right}' +
  '.items td[colspan]{text-align:left}.total th,.total td{font-weight:bold}' +
  '.words{text-align:left;border-top:1px dashed #000;padding-top:4px;margin-bottom:6mm}' +
  '@media screen{body{margin:10px auto}}';
