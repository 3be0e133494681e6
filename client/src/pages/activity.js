// The owner's list of who did what, newest first: each entry's moment,
// person, kind and record, with an edit's fields before and after and a
// deletion's record as it was; narrowed by person, kind, words and dates.

import { fmtDate } from '../core/dates.js';
import { BENGALI_DIGITS } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { state } from '../model/document.js';
import { people } from '../model/people.js';
import { renderPage, setActions } from '../ui/frame.js';
import { drawList } from '../ui/long-list.js';

export const KIND_TEXT = {
  add: 'যোগ', edit: 'সম্পাদনা', delete: 'মুছে ফেলা', return: 'ফেরত', restore: 'রিস্টোর',
  close: 'বছর সমাপ্ত', reopen: 'বছর আবার খোলা', import: 'ইমপোর্ট', pin: 'পিন বদল', settings: 'সেটিংস',
};

const LIST_TEXT = {
  godowns: 'শাখা/গুদাম', fabrics: 'পণ্য', customers: 'ক্রেতা', suppliers: 'সাপ্লায়ার', purchases: 'ক্রয়', sales: 'বিক্রয়',
  payments: 'লেনদেন', expenses: 'খরচ', returns: 'ফেরত', cashDays: 'ক্যাশ গণনা', accounts: 'অ্যাকাউন্ট', transfers: 'স্থানান্তর',
  people: 'লোকজন', settings: 'সেটিংস',
};

// The person and kind chosen above the list, kept while the page is redrawn.
const chosen = { by: '', kind: '' };

const shown = (text) => String(text).replace(/[0-9]/g, (d) => BENGALI_DIGITS[d]);

function moment(entry) {
  const at = new Date(entry.at);
  const time = Number.isNaN(at.getTime()) ? '' : at.toLocaleTimeString('bn-BD', { hour: '2-digit', minute: '2-digit' });
  return `${fmtDate(entry.date)} ${time}`;
}

function value(v) {
  if (v === undefined || v === null) return '—';
  return shown(typeof v === 'object' ? JSON.stringify(v) : v);
}

// An edit's fields as "field: before → after"; a deletion's record as it was.
function details(entry) {
  if (entry.kind === 'delete' && entry.record) {
    return Object.entries(entry.record).filter(([k]) => k !== 'id')
      .map(([k, v]) => `<div><span class="muted">${esc(k)}:</span> ${esc(value(v))}</div>`).join('');
  }
  if (!entry.before && !entry.after) return '';
  const keys = new Set([...Object.keys(entry.before || {}), ...Object.keys(entry.after || {})]);
  return Array.from(keys, (k) => `<div><span class="muted">${esc(k)}:</span> ` +
    `<del>${esc(value((entry.before || {})[k]))}</del> → <ins>${esc(value((entry.after || {})[k]))}</ins></div>`).join('');
}

function row(entry) {
  return `<tr><td>${esc(moment(entry))}</td><td>${esc(entry.byName)}</td>` +
    `<td><b>${esc(KIND_TEXT[entry.kind] || entry.kind)}</b>${entry.approvedBy ? ' <span class="muted">(মালিকের অনুমতিতে)</span>' : ''}</td>` +
    `<td>${esc(LIST_TEXT[entry.list] || '')}</td><td>${esc(shown(entry.label || ''))}</td>` +
    `<td class="activity-details">${details(entry)}</td></tr>`;
}

const entryText = (e) => [e.byName, KIND_TEXT[e.kind], LIST_TEXT[e.list], e.label, e.date, fmtDate(e.date)];

function renderActivity(el) {
  setActions('');
  const all = (state().activity || []).filter((e) => e && typeof e === 'object');
  const list = all.filter((e) => (!chosen.by || e.by === chosen.by) && (!chosen.kind || e.kind === chosen.kind));
  const persons = [['', 'সবাই'], ...people(state()).map((p) => [p.id, p.name])];
  const kinds = [['', 'সব ধরন'], ...Object.entries(KIND_TEXT)];
  const select = (id, label, options, current) => `<div class="field"><label for="${id}">${label}</label><select id="${id}">` +
    options.map(([v, t]) => `<option value="${esc(v)}"${v === current ? ' selected' : ''}>${esc(t)}</option>`).join('') + '</select></div>';
  drawList(el, 'activity', {
    list,
    before: `<div class="activity-filters">${select('activityBy', 'কে', persons, chosen.by)}${select('activityKind', 'ধরন', kinds, chosen.kind)}</div>`,
    heads: ['সময়', 'কে', 'ধরন', 'খাতা', 'রেকর্ড', 'আগে → পরে'],
    row,
    text: entryText,
    placeholder: 'নাম, ধরন, রেকর্ড বা তারিখ',
  });
  $('#activityBy', el).onchange = (event) => {
    chosen.by = event.target.value;
    renderPage();
  };
  $('#activityKind', el).onchange = (event) => {
    chosen.kind = event.target.value;
    renderPage();
  };
}

export const activityPage = { id: 'activity', bn: 'কার্যকলাপ', en: 'Activity', menu: () => 'settings', render: renderActivity };
