// The sale and purchase forms: a bill of one or more items, with the
// chosen product's rate and stock beside the rate, and a discount for the
// whole bill.

import { today } from '../core/dates.js';
import { money, numText } from '../core/digits.js';
import { $, $$, toast } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { sum, toPaisa } from '../core/numbers.js';
import { secondPaid } from '../model/accounts.js';
import { splitBill } from '../model/bills.js';
import { state } from '../model/document.js';
import { choiceValue, productChoice } from '../model/labels.js';
import { chosenRecord, productByChoice, productOptions } from '../model/products.js';
import { choosable, recordWithId } from '../model/records.js';
import { checkedTrade, farRateItems, formItems, recordTrade } from '../model/trade.js';
import { dropHeldBill } from '../model/held-bills.js';
import { saleRateFor, tierOf } from '../model/tiers.js';
import { TRADES } from '../model/trades.js';
import { IN_PACKS, hasUnits, packName, stockText, unitName } from '../model/units.js';
import { scanIntoBill } from './bill-scan.js';
import { COUNTER_BUTTONS, bindCounterButtons, fillBill } from './counter-bills.js';
import { printInvoice } from './invoice.js';
import { accountFields, bindAccountFields, secondAccountFields } from '../ui/account-field.js';
import { field, modal, selectField } from '../ui/dialog.js';
import { PRODUCT_FILTER, addChoiceFilter, addTradeFilters } from '../ui/product-filter.js';
import { fillBill as fillPreset } from '../ui/bill-preset.js';
import { bindUnitChoice, lineRate, unitChoice } from '../ui/unit-choice.js';

export function tradeInvoiceCell(invoice) {
  return `<td class="mono" style="color:#fdba74">${esc(invoice)}</td>`;
}

// The sale or purchase form (`type`, see the table of trades): the first
// item in the form's own fields (the rate follows the chosen product's sale
// or buy rate until a rate is typed; the line under it shows the product's
// own rate and stock), further items in rows, and a discount for the whole
// bill. A rate far from the product's own is asked about before the bill is
// saved. Archived parties and products are not offered. Once a sale is saved
// its invoice is offered for printing. `start`, when given, fills the form
// in: a held sale taken up again (see saleForm), or a purchase's supplier and
// lines (see purchaseForm).
function tradeForm(type, start) {
  const trade = TRADES[type];
  const parties = choosable(state()[trade.parties]).map((p) => [choiceValue(p, p.name), p.name]);
  const products = productOptions();
  if (!parties.length || !products.length) {
    toast(trade.needs, true);
    return;
  }
  const first = productByChoice(products[0][0]) || {};
  let recorded = null;
  modal(trade.title,
    field('তারিখ', 'date', today(), 'date') +
      selectField(trade.partyLabel, trade.party, parties, (parties[0] || [])[0]) +
      selectField('পণ্য', 'fabric', products, (products[0] || [])[0]) +
      (trade.boxes ? field('বক্স', 'rolls', 0, 'number') : '') +
      field('ইউনিট', 'yards', 0, 'number') + unitChoice() +
      field('দর/ইউনিট', 'rate', first[trade.rateKey], 'number', '', RATE_LINE) +
      billFields() +
      field(trade.paidLabel, 'paid', 0, 'number') +
      accountFields('পরিশোধের অ্যাকাউন্ট') + secondAccountFields() + BILL_TOTAL +
      (trade.offersInvoice ? COUNTER_BUTTONS : ''),
    (data) => {
      recorded = recordTrade(type, data);
      if (trade.offersInvoice && start) dropHeldBill(start.id);
    },
    trade.offersInvoice ? () => offerPrint(recorded) : undefined,
    { ask: (data) => confirmFarRates(data, type) });
  const form = $('#modalForm');
  const rates = lineRates(form, type);
  const scan = (product, select) => scanIntoBill(form, product, select);
  const firstProduct = $('select[name="fabric"]', form);
  const unit = bindLineUnit(form, firstProduct, type, rates);
  followProductRate(firstProduct, $('[name="rate"]', form), rates, unit);
  bindRateLine(firstProduct, $('[name="rate"]', form), $('.rate-line', form), rates, unit);
  addTradeFilters(trade.parties, scan);
  bindBill(form, type, rates, scan);
  bindAccountFields(form);
  if (trade.offersInvoice) {
    followCustomer(form);
    bindCounterButtons(form, start);
    if (start) fillBill(form, start.entries);
  } else if (start) fillPreset(form, trade.party, start);
}

// `held`, when given, is a held bill taken up again: the form opens filled
// in with its entries, and saving the sale takes it off the held list.
export function saleForm(held) {
  tradeForm('sale', held);
}

// `preset` (optional): the supplier and lines to start with (ui/bill-preset.js).
export function purchaseForm(preset) {
  tradeForm('purchase', preset);
}

// The rate a line of the open form starts at for a product (`own`), and
// what the line under the rate calls it (`name`): a sale's is the chosen
// customer's tier rate where the product has one, else the product's sale
// rate; a purchase's the product's buy rate. The one place a line's rate
// comes from.
function lineRates(form, type) {
  if (type !== 'sale') return { own: (p) => toPaisa(p.buyRate), name: () => 'ক্রয় দর' };
  const customer = () => chosenRecord('customers', form.elements.customer.value, (c) => c.name);
  return {
    own: (p) => saleRateFor(p, customer()),
    name: (p) => (tierOf(p, customer()) ? `${tierOf(p, customer())} দর` : 'বিক্রয় দর'),
  };
}

// The own rate (`rates.own`, per sale unit) of `product` in the line's unit.
function ownInUnit(rates, product, unit) {
  return lineRate(product, rates.own(product), unit);
}

// A sale's lines follow the customer chosen: each untyped rate takes the
// new customer's rate, and each rate line tells it.
function followCustomer(form) {
  const follow = () => {
    for (const select of $$('select[name="fabric"]', form)) select.dispatchEvent(new Event('change', { bubbles: true }));
  };
  form.elements.customer.addEventListener('change', follow);
  follow();
}

// Keeps an item's `rate` at the own rate (`rates.own`) of the product chosen
// in `select` until another rate is typed into it; a rate put back to the
// product's own (typed, or by the rate line's "এই দর নিন") follows again.
// Bound before the rate line, so that the line tells the rate that follows.
function followProductRate(select, rate, rates, unit) {
  rate.addEventListener('input', () => {
    const product = productByChoice(select.value);
    const own = rate.value !== '' && product && toPaisa(rate.value) === ownInUnit(rates, product, unit());
    if (own) delete rate.dataset.typed;
    else rate.dataset.typed = '1';
  });
  select.addEventListener('change', () => {
    const product = productByChoice(select.value);
    if (product && !rate.dataset.typed) rate.value = String(ownInUnit(rates, product, unit()));
  });
}

// The unit choice of the line whose product is chosen in `select` (inside
// `line`): bound before the rate follows the product. Gives the getter of
// the line's unit.
function bindLineUnit(line, select, kind, rates) {
  const choice = $('select[name="unit"]', line);
  bindUnitChoice(select, choice, $('[name="rate"]', line), {
    byPack: !TRADES[kind].takesStock, boxes: $('[name="rolls"]', line), productOf: productByChoice, ownRate: rates.own,
  });
  return () => choice.value;
}

// Before a sale or purchase bill is saved: one question naming every item
// whose rate is far from its product's own, with both rates. Gives whether
// to go on: true when nothing is far off, and for a bill that its checks
// refuse (the refusal is then shown instead of the question).
function confirmFarRates(data, type) {
  const rateKey = TRADES[type].rateKey;
  let items;
  try {
    ({ items } = checkedTrade(type, data));
  } catch {
    return true;
  }
  const customer = type === 'sale' ? chosenRecord('customers', data.get('customer'), (c) => c.name) : null;
  const far = farRateItems(items, rateKey, customer);
  if (!far.length) return true;
  const own = (p) => {
    const tier = type === 'sale' ? tierOf(p, customer) : '';
    return tier ? `${tier} দর ${money(saleRateFor(p, customer))}`
      : `${type === 'sale' ? 'পণ্যের বিক্রয় দর' : 'পণ্যের ক্রয় দর'} ${money(p[rateKey])}`;
  };
  const lines = far.map((i) => `${productChoice(i.product)}: লেখা দর ${money(i.rate)}, ${own(i.product)}`);
  return confirm(`${lines.join('\n')}\nদর পণ্যের নিজের দর থেকে অনেক আলাদা। এই দরেই সংরক্ষণ করবেন?`);
}

// Where a trade form shows the chosen product's own rate and stock.
const RATE_LINE = '<div class="rate-line" role="status"></div>';

// Keeps `line` telling the product chosen in `select`: its own rate
// (`rates`: see lineRates), in the line's unit, and its stock, with a button
// that puts that rate into `rate`. While the rate typed differs from the
// product's own, the line says so in amber. The rate field itself is left alone.
function bindRateLine(select, rate, line, rates, unit) {
  const show = () => {
    const product = productByChoice(select.value);
    if (!product) {
      line.innerHTML = '';
      return;
    }
    const own = ownInUnit(rates, product, unit());
    const differs = rate.value === '' || toPaisa(rate.value) !== own;
    const per = hasUnits(product) ? `/${esc(unit() === IN_PACKS ? packName(product) : unitName(product))}` : '';
    line.classList.toggle('differs', differs);
    line.innerHTML = `${rates.name(product)} ${money(own)}${per} • স্টক ${esc(stockText(product))} ` +
      '<button type="button" class="linkbtn">এই দর নিন</button>' +
      (differs ? '<span class="rate-differs">লেখা দর পণ্যের দর থেকে আলাদা</span>' : '');
    // As if typed: the line and the bill's sums follow.
    $('button', line).onclick = () => {
      rate.value = String(own);
      rate.dispatchEvent(new Event('input', { bubbles: true }));
    };
  };
  select.addEventListener('change', show);
  rate.addEventListener('input', show);
  show();
}

// After a sale is saved its invoice is offered at once: a bar with the
// invoice number and "প্রিন্ট", which stays until it is used or put away.
function offerPrint(id) {
  const sale = recordWithId('sales', id);
  if (!sale) return;
  $('#printOfferText').textContent = `বিক্রয় সংরক্ষণ হয়েছে: ${sale.invoice}`;
  $('#printOfferBtn').onclick = () => {
    hidePrintOffer();
    printInvoice(id);
  };
  $('#printOffer').classList.remove('hidden');
  $('#printOfferBtn').focus();
}

export function hidePrintOffer() {
  $('#printOffer').classList.add('hidden');
}

// The markup under the first item of a sale or purchase form: the rows of
// further items, the button that adds one, and the whole bill's discount.
function billFields() {
  return '<div class="items full" data-items></div>' +
    '<div class="full"><button type="button" class="secondary" data-add-item title="আরও পণ্য (Alt+A)" ' +
    'aria-keyshortcuts="Alt+A">+ আরও পণ্য</button></div>' +
    field('ছাড় (পুরো বিলে, টাকা)', 'discount', 0, 'number');
}

// The line under the paid amount: the bill's sums as they stand.
const BILL_TOTAL = '<div class="bill-total notice full" role="status"></div>';

// One further item row: product, (boxes,) units and rate with its rate
// line, as the first item has them, with the row's amount and a button that
// takes the row away.
function itemRow(kind) {
  const products = productOptions();
  const first = (products.length && productByChoice(products[0][0])) || {};
  return '<div class="item-row full" data-item><div class="formgrid">' +
    selectField('পণ্য', 'fabric', products, (products[0] || [])[0]) +
    (TRADES[kind].boxes ? field('বক্স', 'rolls', 0, 'number') : '') +
    field('ইউনিট', 'yards', 0, 'number') + unitChoice() +
    field('দর/ইউনিট', 'rate', first[TRADES[kind].rateKey], 'number', '', RATE_LINE) +
    '</div><div class="item-foot"><span class="item-amount"></span>' +
    '<button type="button" class="danger" data-remove-item>বাদ দিন</button></div></div>';
}

// Makes the item rows of an open sale or purchase form work: "+ আরও পণ্য"
// adds a row (numbered from 2) with its own rate line, "বাদ দিন" takes it
// away, and the bill's sums under the paid amount follow every entry. In a
// row the rate follows the product chosen until a rate is typed into it.
function bindBill(form, kind, rates, scan) {
  const rows = $('[data-items]', form);
  const showTotal = () => {
    const data = new FormData(form);
    const items = formItems(data, kind);
    const amounts = items.map((i) => i.amount);
    const discount = toPaisa(data.get('discount'));
    const bill = splitBill(amounts, discount, toPaisa(data.get('paid')) + secondPaid(data));
    const total = sum(bill, (b) => b.total);
    $$('[data-item]', rows).forEach((row, i) => {
      $('.item-amount', row).textContent = `মূল্য ${money(amounts[i + 1])}`;
    });
    $('.bill-total', form).textContent = (discount ? `উপমোট ${money(sum(amounts, (a) => a))} • ছাড় ${money(discount)} • ` : '') +
      `মোট ${money(total)} • বাকি ${money(sum(bill, (b) => b.due))}`;
  };
  const renumber = () => {
    $$('[data-item]', rows).forEach((row, i) => {
      for (const label of $$('label', row)) {
        if (!label.dataset.text) label.dataset.text = label.textContent;
        label.textContent = `${label.dataset.text} ${numText(i + 2)}`;
      }
      $('[data-remove-item]', row).setAttribute('aria-label', `পণ্য ${numText(i + 2)} বাদ দিন`);
      $('.choicefilter', row).setAttribute('aria-label', `${PRODUCT_FILTER} ${numText(i + 2)}`);
    });
  };
  $('[data-add-item]', form).onclick = () => {
    rows.insertAdjacentHTML('beforeend', itemRow(kind));
    const row = rows.lastElementChild;
    const select = $('select', row);
    const rate = $('[name="rate"]', row);
    const unit = bindLineUnit(row, select, kind, rates);
    followProductRate(select, rate, rates, unit);
    bindRateLine(select, rate, $('.rate-line', row), rates, unit);
    addChoiceFilter(select, PRODUCT_FILTER, (value) => {
      const f = productByChoice(value);
      return f ? [f.code, f.name, f.color, f.category].filter((v) => v !== undefined && v !== null).join('\n') : '';
    }, scan);
    // The rate the customer's tier gives, where it differs from the list's.
    select.dispatchEvent(new Event('change', { bubbles: true }));
    $('[data-remove-item]', row).onclick = () => {
      row.remove();
      renumber();
      showTotal();
    };
    renumber();
    showTotal();
    $('.choicefilter', row).focus();
  };
  // The dialog's body is new with every form, the form element is not.
  const body = $('#modalBody .formgrid');
  // Alt+A adds an item from any field of the bill, as the button does.
  body.addEventListener('keydown', (event) => {
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyA') {
      event.preventDefault();
      $('[data-add-item]', form).click();
    }
  });
  body.addEventListener('input', showTotal);
  body.addEventListener('change', showTotal);
  showTotal();
}
