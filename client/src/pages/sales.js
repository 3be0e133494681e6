// The sales page: one row per bill (see bill-rows.js).

import { $ } from '../core/dom.js';
import { drawBills } from './bill-rows.js';
import { saleForm } from './trade-form.js';
import { setActions } from '../ui/frame.js';

function renderSales(el) {
  setActions('<button type="button" class="primary" data-add="sale">+ নতুন বিক্রয়</button>');
  $('#pageActions [data-add="sale"]').onclick = () => saleForm();
  drawBills(el, 'sale');
}

// Its entry in the menu.
export const salesPage = { id: 'sales', icon: '৳', bn: 'বিক্রয় হিসাব', en: 'Sales', render: renderSales };
