// The counter's turn: once the owner has a PIN, the page asks whose turn it
// is at start, locks after the idle time, shows the person on duty in the
// frame with a switch button, and hides the controls that the person's role
// may not use. The hiding is the style sheet's: the page's body carries a
// class `deny-<action>` for each action the role may not do (see the
// "people" block of client/app.html).

import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { state } from '../model/document.js';
import { ACTIONS, counterPeople, idleMinutes, may, peopleInForce, roleName } from '../model/people.js';
import { askOwnerWith, dutyPerson, setDuty } from '../storage/duty.js';
import { hideModal } from './dialog.js';
import { currentPage, openPage } from './frame.js';
import { pinPad } from './pin-pad.js';

// The pages a role may be denied, by the action that opens them.
const PAGE_ACTIONS = { settings: 'settings', activity: 'people', import: 'import' };

let lastInput = Date.now();
let locking = null;

// The frame as the person on duty may see it: the role's classes and the
// name with its switch button.
export function showDuty() {
  const inForce = peopleInForce(state());
  const person = dutyPerson();
  for (const action of ACTIONS) {
    document.body.classList.toggle(`deny-${action}`, inForce && (!person || may(person.role, action) === 'no'));
  }
  let bar = $('#dutyBar');
  if (!bar) {
    bar = document.createElement('div');
    bar.id = 'dutyBar';
    bar.className = 'duty-bar';
    $('.brand-actions').append(bar);
  }
  bar.classList.toggle('hidden', !inForce || !person);
  bar.innerHTML = person
    ? `<span id="dutyName">দায়িত্বে: <b>${esc(person.name)}</b> (${esc(roleName(person.role))})</span>` +
      '<button id="dutySwitch" class="tinybtn" type="button">বদলান</button>'
    : '';
  if (person) $('#dutySwitch').onclick = () => lockCounter();
}

// Asks whose turn it is, with the page hidden behind the pad, and opens the
// page the person may see.
export function lockCounter() {
  if (locking) return locking;
  setDuty(null);
  hideModal();
  document.body.classList.add('locked');
  showDuty();
  locking = (async () => {
    const person = await pinPad({ title: 'কে কাজ করছেন?', note: 'নিজের নাম বেছে পিন দিন', people: counterPeople(state()) });
    setDuty(person.id);
    lastInput = Date.now();
    document.body.classList.remove('locked');
    locking = null;
    showDuty();
    const action = PAGE_ACTIONS[currentPage()];
    openPage(action && may(person.role, action) === 'no' ? 'dashboard' : currentPage());
  })();
  return locking;
}

// After start-up and after every save or reload of the books: the lock
// comes when people are in force and nobody (or somebody no longer in the
// books) is on duty.
export function checkDuty() {
  if (locking) return;
  if (peopleInForce(state()) && !dutyPerson()) lockCounter();
  else showDuty();
}

// The owner's PIN on the spot for what the person on duty may not do alone.
function askOwnerPin(texts) {
  const owners = counterPeople(state()).filter((p) => p.role === 'owner');
  if (!owners.length) return Promise.resolve(null);
  return pinPad({ title: 'মালিকের অনুমতি', note: `এই কাজে মালিকের পিন লাগবে: ${texts.join(', ')}`, people: owners, cancellable: true });
}

function idleCheck() {
  if (locking || !peopleInForce(state()) || !dutyPerson()) return;
  if (Date.now() - lastInput >= idleMinutes(state()) * 60000) lockCounter();
}

// Start-up: the owner's question, the idle watch, and the first lock.
export function startCounter() {
  askOwnerWith(askOwnerPin);
  const touched = () => {
    lastInput = Date.now();
  };
  for (const type of ['pointerdown', 'keydown', 'wheel']) document.addEventListener(type, touched, { capture: true, passive: true });
  setInterval(idleCheck, 5000);
  checkDuty();
}
