// The sales page: the held bills, if any, then one row per bill (see
// bill-rows.js); the quotations are a page of their own reached from here.

import { $ } from '../core/dom.js';
import { drawBills } from './bill-rows.js';
import { heldBillsSection } from './counter-bills.js';
import { saleForm } from './trade-form.js';
import { openPage, setActions } from '../ui/frame.js';

function renderSales(el) {
  setActions('<button type="button" class="primary" data-add="sale">+ নতুন বিক্রয়</button>' +
    '<button type="button" class="secondary" data-act="quotes">দর প্রস্তাব</button>');
  $('#pageActions [data-add="sale"]').onclick = () => saleForm();
  $('#pageActions [data-act="quotes"]').onclick = () => openPage('quotes');
  const held = heldBillsSection((bill) => saleForm(bill));
  el.innerHTML = `${held.html}<div class="sale-bills"></div>`;
  held.bind(el);
  drawBills($('.sale-bills', el), 'sale');
}

// Its entry in the menu.
export const salesPage = { id: 'sales', icon: '৳', bn: 'বিক্রয় হিসাব', en: 'Sales', render: renderSales };
