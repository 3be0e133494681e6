// The purchases page: one row per bill (see bill-rows.js).

import { $ } from '../core/dom.js';
import { drawBills } from './bill-rows.js';
import { purchaseForm } from './trade-form.js';
import { setActions } from '../ui/frame.js';

function renderPurchases(el) {
  setActions('<button type="button" class="primary" data-add="purchase">+ নতুন ক্রয়</button>');
  $('#pageActions [data-add="purchase"]').onclick = () => purchaseForm();
  drawBills(el, 'purchase');
}

// Its entry in the menu.
export const purchasesPage = { id: 'purchases', icon: '⇣', bn: 'ক্রয় হিসাব', en: 'Purchases', render: renderPurchases };
