// The page of branches and stores, and the store form.

import { roll } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num, sum } from '../core/numbers.js';
import { state } from '../model/document.js';
import { archiveSwitch, archivedTag, bindArchive, del, listedRecords, unarchiveButton } from '../ui/archive.js';
import { field, ledgerRecordForm, selectField } from '../ui/dialog.js';
import { setActions } from '../ui/frame.js';
import { bindRowButtons, ledgerTable } from '../ui/markup.js';
import { bindStockButtons, stockButtons } from './stock-links.js';

export const STORE_OPEN = 'চালু';
const STORE_STATUSES = [STORE_OPEN, 'সাময়িক বন্ধ'];

function renderGodowns(el) {
  setActions('<button type="button" class="primary" data-add="godown">+ শাখা/গুদাম যোগ</button>' + stockButtons() + archiveSwitch('godowns'));
  $('#pageActions [data-add="godown"]').onclick = () => godownForm();
  bindStockButtons();
  const rows = listedRecords('godowns').map((g) => {
    const stock = sum(state().fabrics.filter((f) => f && f.godown === g.name), (f) => f.rolls);
    return `<tr><td><b>${esc(g.name)}</b>${archivedTag(g)}</td><td>${esc(g.location)}</td><td>${esc(g.manager)}</td>` +
      `<td>${roll(g.capacity)}</td><td>${roll(stock)}</td>` +
      `<td><span class="tag ${g.status === STORE_OPEN ? 'ok' : 'warn'}">${esc(g.status)}</span></td>` +
      `<td><button type="button" class="secondary" data-edit="${esc(g.id)}">সম্পাদনা</button> ` +
      `${unarchiveButton(g)}<button type="button" class="danger" data-del="${esc(g.id)}">মুছুন</button></td></tr>`;
  }).join('');
  el.innerHTML = `<div class="tablewrap">${ledgerTable(['শাখা/গুদামের নাম', 'ঠিকানা', 'ম্যানেজার', 'ধারণক্ষমতা',
    'বর্তমান স্টক', 'অবস্থা', 'অ্যাকশন'], rows)}</div>`;
  bindRowButtons(el, 'edit', (id) => godownForm(id));
  bindRowButtons(el, 'del', (id) => del('godowns', id));
  bindArchive(el, 'godowns');
}

// The store form: edits the store with this id, or adds a new one.
function godownForm(id) {
  ledgerRecordForm('godowns', 'G', id, ['নতুন শাখা/গুদাম', 'শাখা/গুদাম সম্পাদনা'],
    { name: '', location: '', manager: '', capacity: 0, status: STORE_OPEN },
    (g) => field('শাখা/গুদামের নাম', 'name', g.name) +
      field('ঠিকানা', 'location', g.location) +
      field('ম্যানেজার', 'manager', g.manager) +
      field('ধারণক্ষমতা (বক্স)', 'capacity', g.capacity, 'number') +
      selectField('অবস্থা', 'status', STORE_STATUSES, g.status),
    (data) => ({
      name: data.get('name'),
      location: data.get('location'),
      manager: data.get('manager'),
      capacity: num(data.get('capacity')),
      status: data.get('status'),
    }));
}

// Its entry in the menu.
export const storesPage = { id: 'godowns', icon: '▦', bn: 'শাখা ও গুদাম', en: 'Branches & Stores', render: renderGodowns };
