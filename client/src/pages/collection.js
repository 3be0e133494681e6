// A collection from anywhere (the quick button and its shortcut): the
// customer is chosen first, those who owe first and the largest due first,
// then the customer's own collection dialog opens in the same place.

import { money } from '../core/digits.js';
import { $, toast } from '../core/dom.js';
import { num } from '../core/numbers.js';
import { state } from '../model/document.js';
import { choiceValue } from '../model/labels.js';
import { choosable } from '../model/records.js';
import { modal, selectField } from '../ui/dialog.js';
import { addChoiceFilter } from '../ui/product-filter.js';
import { customerPaymentForm } from './parties.js';

export function collectionForm() {
  const customers = choosable(state().customers).filter((c) => num(c.due) > 0)
    .sort((a, b) => num(b.due) - num(a.due));
  if (!customers.length) {
    toast('কোনো ক্রেতার কাছে বাকি নেই', true);
    return;
  }
  const options = customers.map((c) => [choiceValue(c, c.name), `${c.name} — বাকি ${money(c.due)}`]);
  modal('বাকি আদায়: ক্রেতা বাছাই', selectField('ক্রেতা', 'customer', options, options[0][0], 'full'), () => {}, undefined, {
    submitText: 'পরবর্তী',
    choose: (data) => {
      const chosen = customers.find((c) => choiceValue(c, c.name) === data.get('customer'));
      if (chosen) customerPaymentForm(chosen.id);
    },
  });
  const select = $('#modalBody select[name="customer"]');
  addChoiceFilter(select, 'নাম বা ফোন দিয়ে খুঁজুন', (value) => {
    const c = customers.find((x) => choiceValue(x, x.name) === value);
    return c ? c.phone : '';
  });
}
