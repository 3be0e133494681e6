// The settings' card of the shop's people: the owner's own PIN first, then
// the people who work the counter with their roles and PINs, the idle time
// after which the counter locks, the salesman's expense limit, and the way
// to the activity list. Only the owner sees it once people are in force.

import { money, numText } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc, uid } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { hashPin, pinShapeOk } from '../core/pin.js';
import { state } from '../model/document.js';
import { ROLES, expenseLimit, idleMinutes, people, peopleInForce, roleName } from '../model/people.js';
import { dutyPerson, setDuty } from '../storage/duty.js';
import { commitAndShow, field, modal, selectField } from '../ui/dialog.js';
import { openPage } from '../ui/frame.js';
import { bindRowButtons, ledgerTable } from '../ui/markup.js';

const HONEST_NOTE = 'পিন সৎ মানুষকে সৎ রাখে, এর বেশি নয়: যিনি অ্যাপের ডেটা ফোল্ডার বা ব্রাউজারের স্টোরেজ খুলতে পারেন, ' +
  'তিনি খাতা পড়তে ও বদলাতে পারেন। খাতা এনক্রিপ্ট করা হয় না।';

export function peopleCard() {
  const doc = state();
  const inForce = peopleInForce(doc);
  const rows = people(doc).map((p) => `<tr><td><b>${esc(p.name)}</b></td><td>${esc(roleName(p.role))}</td>` +
    `<td>${p.pin && p.pin.hash ? 'আছে' : 'নেই'}</td><td>` +
    `<button class="secondary" type="button" data-person-pin="${esc(p.id)}">পিন বদলান</button> ` +
    `<button class="secondary" type="button" data-person-remove="${esc(p.id)}">সরান</button></td></tr>`).join('');
  return '<section id="peopleCard" class="card settings" aria-labelledby="peopleHead"><h3 id="peopleHead">লোকজন ও পিন</h3>' +
    (inForce
      ? '<p class="muted">প্রতিটি কাজ কে করেছেন তা কার্যকলাপের তালিকায় থাকে। বিক্রয়কর্মী ক্রয়, ফেরত, ক্রয়মূল্যের নিচে বিক্রয় ' +
        'বা সীমার বেশি খরচ করতে গেলে মালিকের পিন লাগে।</p>'
      : '<p class="muted">মালিক নিজের পিন ঠিক না করা পর্যন্ত অ্যাপ আগের মতোই খোলা থাকে। পিন ঠিক করলে শুরুতে ও কিছুক্ষণ ' +
        'কাজ না হলে কে কাজ করছেন তা পিন দিয়ে জানতে চাওয়া হয়।</p>') +
    `<p class="notice people-honest">${HONEST_NOTE}</p>` +
    (rows ? `<div class="tablewrap">${ledgerTable(['নাম', 'ভূমিকা', 'পিন', ''], rows)}</div>` : '') +
    (inForce
      ? '<form id="peopleLimits" class="formgrid" novalidate>' +
        field('কাজ না হলে লক (মিনিট)', 'idleMinutes', idleMinutes(doc), 'number') +
        field('বিক্রয়কর্মীর খরচের সীমা (টাকা)', 'staffExpenseLimit', expenseLimit(doc), 'number') +
        '<div class="full actionrow"><button class="primary" type="submit">সীমা সংরক্ষণ</button></div></form>'
      : '') +
    '<div class="actionrow">' +
    (inForce
      ? '<button id="addPersonBtn" class="primary" type="button">+ লোক যোগ করুন</button>' +
        '<button id="activityBtn" class="secondary" type="button">কার্যকলাপের তালিকা</button>'
      : '<button id="ownerPinBtn" class="primary" type="button">মালিকের পিন ঠিক করুন</button>') +
    '</div></section>';
}

export function bindPeopleCard(el) {
  const card = $('#peopleCard', el);
  if (!card) return;
  if ($('#ownerPinBtn', card)) $('#ownerPinBtn', card).onclick = () => ownerPinForm();
  if ($('#addPersonBtn', card)) $('#addPersonBtn', card).onclick = () => personForm();
  if ($('#activityBtn', card)) $('#activityBtn', card).onclick = () => openPage('activity');
  if ($('#peopleLimits', card)) $('#peopleLimits', card).onsubmit = (event) => {
    event.preventDefault();
    saveLimits(new FormData(event.target));
  };
  bindRowButtons(card, 'person-pin', (id) => pinForm(id));
  bindRowButtons(card, 'person-remove', (id) => removePerson(id));
}

const pinFields = () => field('পিন (৪ থেকে ৬ অঙ্ক)', 'pin', '', 'password') + field('আবার পিন', 'pinAgain', '', 'password');

// The PIN typed twice, checked; its stored form.
async function newPin(data) {
  const pin = String(data.get('pin') || '').trim();
  if (!pinShapeOk(pin)) throw new Error('পিন ৪ থেকে ৬ অঙ্কের হবে');
  if (pin !== String(data.get('pinAgain') || '').trim()) throw new Error('দুবার লেখা পিন মেলেনি');
  return hashPin(pin);
}

// The owner's first PIN: from its save on, people are in force and the
// owner is on duty.
function ownerPinForm() {
  const id = uid('P');
  modal('মালিকের পিন ঠিক করুন', field('মালিকের নাম', 'name', state().settings.owner || '', 'text', 'full') + pinFields(),
    async (data) => {
      const pin = await newPin(data);
      state().people.push({ id, name: String(data.get('name')).trim(), role: 'owner', pin });
    }, null, {
      // The change is the owner's own, and is recorded as such.
      ask: () => {
        setDuty(id);
        return true;
      },
      doneText: 'মালিকের পিন ঠিক হয়েছে',
    });
}

function personForm() {
  modal('লোক যোগ করুন', field('নাম', 'name', '', 'text', 'full') +
    selectField('ভূমিকা', 'role', ROLES.map(([value, text]) => [value, text]), 'salesman') + pinFields(),
  async (data) => {
    const pin = await newPin(data);
    const role = ROLES.some(([r]) => r === data.get('role')) ? data.get('role') : 'salesman';
    state().people.push({ id: uid('P'), name: String(data.get('name')).trim(), role, pin });
  }, null, { doneText: 'নতুন লোক যোগ হয়েছে' });
}

function pinForm(id) {
  const person = people(state()).find((p) => p.id === id);
  if (!person) return;
  modal(`পিন বদলান: ${person.name}`, pinFields(), async (data) => {
    const pin = await newPin(data);
    const at = state().people.findIndex((p) => p && p.id === id);
    if (at < 0) throw new Error('লোকটিকে আর খাতায় পাওয়া যায়নি');
    state().people[at] = { ...state().people[at], pin };
  }, null, { doneText: 'পিন বদলানো হয়েছে' });
}

// A person leaves the counter but stays in the books, so that what they did
// still names them.
function removePerson(id) {
  const person = people(state()).find((p) => p.id === id);
  if (!person) return;
  const me = dutyPerson();
  if (me && me.id === id) {
    commitAndShow(() => {
      throw new Error('দায়িত্বে থাকা অবস্থায় নিজেকে সরানো যায় না');
    }, '');
    return;
  }
  if (!confirm(`${person.name}-কে সরাবেন? তাঁর পিন আর কাজ করবে না।`)) return;
  commitAndShow(() => {
    const at = state().people.findIndex((p) => p && p.id === id);
    if (at >= 0) state().people[at] = { ...state().people[at], removed: true };
  }, `${person.name}-কে সরানো হয়েছে`);
}

function saveLimits(data) {
  const minutes = Math.round(num(data.get('idleMinutes')));
  commitAndShow(() => {
    if (!(minutes >= 1)) throw new Error('লকের সময় অন্তত ১ মিনিট হবে');
    Object.assign(state().settings, { idleMinutes: minutes, staffExpenseLimit: Math.max(0, num(data.get('staffExpenseLimit'))) });
  }, `সংরক্ষণ হয়েছে: ${numText(minutes)} মিনিটে লক, খরচের সীমা ${money(Math.max(0, num(data.get('staffExpenseLimit'))))}`);
}
